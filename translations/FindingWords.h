#pragma once

#include "Finding.h"

#include <QString>

#include <string>

struct BoardText;

// The words of the tools' findings' lines ("FILE:LINE: warning: text") in the
// host's language.
namespace FindingWords {

QString SeverityName(Severity severity);
// The place of a line (0..35) of the board, such as "category 2" or
// "Capitals $200 clue".
std::string LineRole(const BoardText& board, int line);

} // namespace FindingWords
