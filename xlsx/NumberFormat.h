#pragma once

#include <string>
#include <string_view>

// A number as a spreadsheet's cell shows it through its number format: the
// common codes of whole numbers, decimals, thousands, percents, dates and
// times ("0.00", "#,##0", "0%", "MM/DD/YY", "h:mm"). Codes beyond these, such
// as fractions and exponents, show as the General format does.
namespace NumberFormat {

// The code of a format the file names only by number; empty for General
// and for numbers no code is known for.
std::string BuiltinCode(int id);

std::string Shown(double value, std::string_view code);

// Whole numbers whole, others with up to 15 significant digits.
std::string General(double value);

} // namespace NumberFormat
