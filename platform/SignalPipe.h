#pragma once

#include <chrono>
#include <initializer_list>
#include <vector>

// Catches signals for a program with an event loop: the game's and the
// editor's one way of hearing that the system or a terminal wants them to
// end. The handler only writes the signal's number to a pipe, which is all
// it may safely do; the loop watches the pipe's read end and takes the
// numbers from there, on its own thread, where it may do anything.
class CSignalPipe final {
public:
    // Takes the signals over for the whole process; again puts back a
    // handler that a library replaced. False when the pipe cannot be made,
    // and the signals then keep their default action.
    static bool Install(std::initializer_list<int> signalNumbers);
    // Whether the signal still goes to the pipe.
    static bool Catches(int signalNumber);
    // The end to watch for reading; -1 before Install.
    static int ReadEnd();
    // The signals caught since the last call, oldest first.
    static std::vector<int> Take();

    // Once a signal has been caught, a thread of ours ends the process with
    // status 0 when the grace is over, should the loop not have ended it by
    // then (a thread held up by a sound or a stuck service). Once is enough;
    // call it before anything else starts a thread.
    static bool EndAfterGrace(std::chrono::milliseconds grace);
};
