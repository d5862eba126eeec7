#pragma once

// The temporary files a whole-file write has made and not yet renamed into
// place, so that a program killed by SIGTERM, SIGINT or SIGHUP mid-write
// removes them before it dies. The record is a few fixed slots read by the
// signal handler, which calls nothing but unlink and raise.
class CPendingTemporaryFiles final {
public:
    static constexpr int NO_SLOT = -1;

    // Keeps path for the handler; returns its slot, or NO_SLOT when every
    // slot is taken or the path is too long (the write goes on unrecorded).
    static int Record(const char* path);
    static void Forget(int slot);

    // From now on, those three signals remove every recorded file, then end
    // the program as the signal would have ended it.
    static void RemoveOnTerminationSignals();
};
