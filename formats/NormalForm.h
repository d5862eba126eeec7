#pragma once

#include "BoardLines.h"
#include "QuestionFileDiagnosis.h"

#include <array>
#include <string>
#include <vector>

// The normal form of a question file, and, in words a host can check against
// the file, everything saving in it drops or changes. Whatever saves a board
// goes through here, so what it announces is exactly what it writes.
namespace NormalForm {

constexpr int LINE_COUNT = BoardLines::LINE_COUNT;
// The text of each line as a host edits it, in UTF-8.
using Lines = std::array<std::string, LINE_COUNT>;

// What the game shows of each line of the file, in UTF-8. The byte-order
// mark, which no screen shows, is left out of line 1.
Lines LinesOfFile(const CQuestionFileDiagnosis& diagnosis);

// What saving LinesOfFile(diagnosis) drops or changes of the file as it
// stands on disk, one sentence each. The diagnosis must have counted the
// unread part of the file.
std::vector<std::string> ChangesToFile(const CQuestionFileDiagnosis& diagnosis);

struct Saved {
    // Each line as saved.
    Lines lines;
    // The file: 36 lines, each ended by CR LF.
    std::string bytes;
    // What saving does to the lines it was given, one sentence each.
    std::vector<std::string> changes;
};

// CR, LF and Ctrl-Z, which would end a line or the data, and NUL, which
// would end the entry, become spaces; a line over its limit is cut to it
// without splitting a character.
Saved Save(const Lines& lines);

} // namespace NormalForm
