#pragma once

#include <initializer_list>
#include <vector>

// Catches signals for a program with an event loop. The handler only writes
// the signal's number to a pipe, which is all it may safely do; the loop
// watches the pipe's read end and takes the numbers from there, on its own
// thread, where it may do anything.
class CSignalPipe final {
public:
    // Takes the signals over for the whole process; false when the pipe
    // cannot be made, and the signals then keep their default action.
    static bool Install(std::initializer_list<int> signalNumbers);
    // The end to watch for reading; -1 before Install.
    static int ReadEnd();
    // The signals caught since the last call, oldest first.
    static std::vector<int> Take();
};
