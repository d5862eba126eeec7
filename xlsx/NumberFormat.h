#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A number format code as a spreadsheet's cell shows numbers through it: the
// common codes of whole numbers, decimals, thousands, percents, dates and
// times ("0.00", "#,##0", "0%", "MM/DD/YY", "h:mm"). Codes beyond these, such
// as fractions, show as the General format does. The code is read once, when
// the format is made, for every number shown through it.
class CNumberFormat final {
public:
    // The longest code a spreadsheet writes; a longer one reads as General.
    static constexpr std::size_t MAX_CODE_LENGTH = 255;

    // General.
    CNumberFormat() = default;
    explicit CNumberFormat(std::string_view code);

    std::string Shown(double value) const;

    // The code of a format the file names only by number; empty for General
    // and for numbers no code is known for.
    static std::string BuiltinCode(int id);
    // Whole numbers whole, others with up to 15 significant digits.
    static std::string General(double value);

private:
    enum class Kind { General, Date, Number, Exponent };

    Kind m_kind = Kind::General;
    // Dates: the code's first section, shown anew for each date.
    std::string m_strSection;
    // Numbers: the texts around the digits, and how the digits are shown.
    std::string m_strBefore;
    std::string m_strAfter;
    int m_nDecimals = 0;
    bool m_bGrouped = false;
    bool m_bPercent = false;
};
