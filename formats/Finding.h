#pragma once

#include <string>

// What the checker, the editor, the CSV code and quizmora-board find in a
// question file or a table, graded and placed as compilers say it
// (FILE:LINE: warning: text).
enum class Severity { Error, Warning, Note };

struct Finding {
    Severity severity;
    // 1-based; 0 for the file as a whole.
    int line;
    std::string text;
};

// "error", "warning" or "note".
const char* SeverityName(Severity severity);
