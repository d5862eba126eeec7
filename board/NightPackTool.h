#pragma once

#include "BoardCommandLine.h"

#include <cstdio>
#include <string>

// quizmora-board's pack and unpack: a night into one archive (.qzp) and
// back into a folder. Reports as the rest of the tool does (FILE:LINE:
// error: text) and writes every file whole or not at all.
class CNightPackTool final {
public:
    // As the board tool's: 0 done, 2 nothing written, or not all of it.
    enum Status { DONE = 0, NOTHING_WRITTEN = 2 };

    CNightPackTool(const BoardCommandLine& commandLine, std::FILE* err);

    Status Pack();
    Status Unpack();

private:
    void Fail(const std::string& path, std::size_t line, const std::string& text);

    const BoardCommandLine& m_commandLine;
    std::FILE* m_pErr;
};
