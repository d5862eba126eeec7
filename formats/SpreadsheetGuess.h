#pragma once

#include "BoardText.h"
#include "Finding.h"

#include <string_view>
#include <vector>

// What a spreadsheet makes of a field when it opens a CSV table: a field
// that looks like a number, a date, a truth value or a formula is no longer
// kept as typed ("007" becomes 7, "3/4" a date, "=2+2" 4), and a formula is
// run, which is a known way to attack whoever opens the table.
namespace SpreadsheetGuess {

enum class Reading { Text, Number, Date, TruthValue, Formula };

Reading ReadingOf(std::string_view field);

// A warning for each category, clue and response of the board's table that a
// spreadsheet would not keep as text. Lines are the question file's.
std::vector<Finding> Findings(const BoardText& board);

} // namespace SpreadsheetGuess
