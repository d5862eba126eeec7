/*
 * Turns a number format code into the text a number shows as. The constructor cuts the code to its
 * first section, sorts that into a kind and takes number codes apart into texts, decimals and
 * flags; Shown later only reads these members. Dates differ: their section is kept, and ShownDate
 * walks it again for each value. A code the constructor cannot place keeps the default kind and
 * shows as General.
 */
#include "NumberFormat.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace {

// The first section of a code, the one for every number, with colours and
// locales ("[Red]", "[$-409]") left out; "[h]" stays as "h", and a
// currency's sign ("[$$-409]") as its text.
std::string FirstSection(std::string_view code) {
    // Colours must go before IsDateCode looks at the letters: the "d" of a "[Red]" left in would
    // turn a number code into a date.
    std::string section;
    bool bQuoted = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"')
            bQuoted = !bQuoted;
        if (!bQuoted && c == ';')
            break;
        if (!bQuoted && c == '[') {
            const std::size_t end = code.find(']', i);
            if (end == std::string_view::npos)
                break;
            // A currency's sign is put in quotes so that no later step takes its letters for
            // format letters. With no "-" inside, the count given to substr is huge and takes all
            // that follows the "$".
            const std::string_view inside = code.substr(i + 1, end - i - 1);
            if (inside == "h" || inside == "hh" || inside == "m" || inside == "mm" ||
                inside == "s" || inside == "ss")
                section += inside;
            // "[$€-407]": a currency's sign, then its locale.
            if (inside.substr(0, 1) == "$")
                section += "\"" + std::string(inside.substr(1, inside.find('-') - 1)) + "\"";
            i = end;
            continue;
        }
        section += c;
    }
    return section;
}

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Whether a code shows a date or a time: a date letter outside quotes.
bool IsDateCode(const std::string& code) {
    // A backslash makes the next character plain text, so it is stepped over: "0\d" is no date
    // code, "0d" is.
    bool bQuoted = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '"')
            bQuoted = !bQuoted;
        else if (code[i] == '\\')
            ++i;
        else if (!bQuoted && std::string_view("ymdhs").find(Lower(code[i])) != std::string::npos)
            return true;
    }
    return false;
}

std::string Padded(int number, std::size_t width) {
    std::string text = std::to_string(number);
    while (text.size() < width)
        text.insert(text.begin(), '0');
    return text;
}

// The whole part of the value counts days, the rest is the time of day: 45000.75 is 2023-03-15 and
// 64800 seconds, 18:00:00. The code is walked in runs of one repeated letter, and a run's length
// picks the form shown.
std::string ShownDate(double value, const std::string& code) {
    // Day 0 is 1899-12-30 in the 1900 system every spreadsheet writes.
    const double days = std::floor(value);
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(days));
    // Rounded, as few times of day are exact in a double. 0.999999 would round to 86400 and show
    // hour 24, so it is held at 23:59:59.
    const long seconds = std::min(std::lround((value - days) * 86400.0), 86399L);
    const int hour = static_cast<int>(seconds / 3600);
    const int minute = static_cast<int>(seconds / 60 % 60);
    const int second = static_cast<int>(seconds % 60);
    // Looked up in the whole code first, because the hour may stand before the AM/PM that changes
    // it.
    const bool bTwelveHours =
        QString::fromStdString(code).contains(QStringLiteral("AM/PM"), Qt::CaseInsensitive);
    std::string out;
    bool bAfterHour = false;
    for (std::size_t i = 0; i < code.size();) {
        const char c = Lower(code[i]);
        std::size_t run = 1;
        while (i + run < code.size() && Lower(code[i + run]) == c)
            ++run;
        if (code[i] == '"') {
            const std::size_t end = code.find('"', i + 1);
            out += code.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            i = end == std::string::npos ? code.size() : end + 1;
            continue;
        }
        if (code[i] == '\\' && i + 1 < code.size()) {
            out += code[i + 1];
            i += 2;
            continue;
        }
        // Tested before the letters, or its "M" would be taken for a month.
        if (QString::fromStdString(code.substr(i, 5))
                .compare(QStringLiteral("AM/PM"), Qt::CaseInsensitive) == 0) {
            out += hour < 12 ? "AM" : "PM";
            i += 5;
            continue;
        }
        // "m" after an hour or before seconds is minutes.
        const std::size_t next = code.find_first_not_of("mM", i);
        // In "m/d/yy h:mm" the first "m" has no hour before it and "/d" after it, so it is the
        // month; "mm" follows the hour. In "mm:ss" the "s" is found one character past the
        // separator.
        const bool bMinutes =
            c == 'm' &&
            (bAfterHour || (next != std::string::npos &&
                            (Lower(code[next]) == 's' ||
                             (next + 1 < code.size() && Lower(code[next + 1]) == 's'))));
        if (c == 'y') {
            out += run <= 2 ? Padded(date.year() % 100, 2) : std::to_string(date.year());
        } else if (c == 'm' && !bMinutes) {
            out += run >= 4 ? QLocale::c().monthName(date.month()).toStdString()
                   : run == 3
                       ? QLocale::c().monthName(date.month(), QLocale::ShortFormat).toStdString()
                       : Padded(date.month(), run);
        } else if (c == 'm') {
            out += Padded(minute, run);
        } else if (c == 'd') {
            out += run >= 4 ? QLocale::c().dayName(date.dayOfWeek()).toStdString()
                   : run == 3
                       ? QLocale::c().dayName(date.dayOfWeek(), QLocale::ShortFormat).toStdString()
                       : Padded(date.day(), run);
        } else if (c == 'h') {
            const int shown = bTwelveHours ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
            out += Padded(shown, run);
        } else if (c == 's') {
            out += Padded(second, run);
        } else {
            out += code.substr(i, run);
        }
        // Separators and texts leave the flag alone, so the ":" in "h:mm" does not part the
        // minutes from their hour.
        if (c == 'h')
            bAfterHour = true;
        else if (c == 'y' || c == 'd' || c == 's' || c == 'm')
            bAfterHour = false;
        i += run;
    }
    return out;
}

// A comma goes in where a multiple of three digits is left: "1234567" gets one with 6 and one with
// 3 to go, "1,234,567". The first digit is exempt, or "123" would become ",123".
std::string Grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

} // namespace

// m_kind is set only once the code proves to be of a known form. An earlier return leaves General,
// and flags or texts filled by then do no harm, since Shown ignores them for that kind.
CNumberFormat::CNumberFormat(std::string_view code) {
    if (code.size() > MAX_CODE_LENGTH)
        return;
    const std::string section = FirstSection(code);
    if (section.empty() || QString::fromStdString(section).compare(QStringLiteral("General"),
                                                                   Qt::CaseInsensitive) == 0)
        return;
    if (IsDateCode(section)) {
        m_kind = Kind::Date;
        m_strSection = section;
        return;
    }
    // 0, 0.00, #,##0, 0%, 0.00E+00, with text before and after; other codes
    // stay General.
    bool bDigits = false;
    // In "#,##0.00" the first "#" sets bDigits, so the comma means grouping; the point sets
    // bDecimals, and the two zeros after it make m_nDecimals 2.
    bool bDecimals = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        std::string literal;
        if (c == '"') {
            const std::size_t end = section.find('"', i + 1);
            if (end == std::string::npos)
                return;
            literal = section.substr(i + 1, end - i - 1);
            i = end;
        } else if (c == '\\' && i + 1 < section.size()) {
            literal = section.substr(++i, 1);
        } else if (c == '0' || c == '#' || c == '?') {
            bDigits = true;
            if (bDecimals)
                ++m_nDecimals;
            continue;
        } else if (c == '.' && bDigits) {
            bDecimals = true;
            continue;
        } else if (c == ',' && bDigits && !bDecimals) {
            m_bGrouped = true;
            continue;
        } else if (c == '%') {
            m_bPercent = true;
            literal = "%";
        } else if ((c == 'E' || c == 'e') && bDigits && i + 1 < section.size() &&
                   (section[i + 1] == '+' || section[i + 1] == '-')) {
            // 0.00E+00: the decimals so far, then the exponent.
            m_kind = Kind::Exponent;
            return;
        } else if (c == 'E' || c == 'e' || c == '/' || c == '@' || c == '*' || c == '_') {
            return;
        } else {
            literal = std::string(1, c);
        }
        (bDigits ? m_strAfter : m_strBefore) += literal;
    }
    if (bDigits)
        m_kind = Kind::Number;
}

std::string CNumberFormat::Shown(double value) const {
    switch (m_kind) {
    case Kind::General:
        return General(value);
    case Kind::Date:
        // Counted from ShownDate's day 0, the bound is the day after 9999-12-31. NaN fails both
        // comparisons and goes to General too.
        return value >= 0 && value < 2958466 ? ShownDate(value, m_strSection) : General(value);
    case Kind::Exponent:
        return QString::number(value, 'E', m_nDecimals).toStdString();
    case Kind::Number:
        break;
    }
    const double shown = m_bPercent ? value * 100 : value;
    // Formatted without its sign, which must come before the leading text: -5 in "$0.00" shows as
    // "-$5.00".
    const QString fixed = QString::number(std::fabs(shown), 'f', m_nDecimals);
    std::string whole = fixed.section(QLatin1Char('.'), 0, 0).toStdString();
    const std::string fraction = fixed.section(QLatin1Char('.'), 1).toStdString();
    if (m_bGrouped)
        whole = Grouped(whole);
    // Judged by the rounded digits too: -0.001 with two decimals is "0.00" and gets no minus.
    const bool bNegative = shown < 0 && fixed.toDouble() != 0;
    return (bNegative ? "-" : "") + m_strBefore + whole + (m_nDecimals > 0 ? "." + fraction : "") +
           m_strAfter;
}

std::string CNumberFormat::BuiltinCode(int id) {
    static const std::array<std::pair<int, const char*>, 18> CODES = {{
        {1, "0"},
        {2, "0.00"},
        {3, "#,##0"},
        {4, "#,##0.00"},
        {9, "0%"},
        {10, "0.00%"},
        {14, "mm-dd-yy"},
        {15, "d-mmm-yy"},
        {16, "d-mmm"},
        {17, "mmm-yy"},
        {18, "h:mm AM/PM"},
        {19, "h:mm:ss AM/PM"},
        {20, "h:mm"},
        {21, "h:mm:ss"},
        {22, "m/d/yy h:mm"},
        {37, "#,##0"},
        {45, "mm:ss"},
        {46, "[h]:mm:ss"},
    }};
    for (const auto& [known, code] : CODES)
        if (known == id)
            return code;
    return {};
}

std::string CNumberFormat::General(double value) {
    // The bound keeps the cast within qint64, where such whole doubles are exact. Fractions,
    // larger numbers, infinities and NaN take the other way, where 15 digits show 0.1 + 0.2 as
    // "0.3".
    if (std::fabs(value) < 1e15 && value == std::floor(value))
        return QString::number(static_cast<qint64>(value)).toStdString();
    return QString::number(value, 'g', 15).toStdString();
}
