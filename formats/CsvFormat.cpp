#include "CsvFormat.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace CsvFormat {

namespace {

constexpr char QUOTE = '"';

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// Reads one text into records, one character at a time, one record held at
// a time.
class CSplitter final {
public:
    CSplitter(std::string_view text, char separator) : m_text(text), m_cSeparator(separator) {}

    int Run(const std::function<bool(const RecordView&)>& visit) {
        while (m_nAt < m_text.size()) {
            if (!ReadRecord())
                return m_nUnclosedQuoteLine;
            if (!visit(m_record))
                break;
        }
        return 0;
    }

private:
    // False when a quoted field never closes: the rest is no record.
    bool ReadRecord() {
        m_record.line = m_nLine;
        m_record.texts.clear();
        m_record.ends.clear();
        for (;;) {
            if (!ReadField())
                return false;
            m_record.ends.push_back(static_cast<std::uint32_t>(m_record.texts.size()));
            if (m_nAt >= m_text.size())
                return true;
            const char c = m_text[m_nAt++];
            if (c == m_cSeparator)
                continue;
            EndLine(c);
            return true;
        }
    }

    // Stops on the separator or line break after the field, or at the end.
    bool ReadField() {
        if (m_nAt < m_text.size() && m_text[m_nAt] == QUOTE) {
            const int opened = m_nLine;
            ++m_nAt;
            if (!ReadQuoted()) {
                m_nUnclosedQuoteLine = opened;
                return false;
            }
        }
        // Whatever follows a closing quote, or a field without one, is taken
        // as it stands: a stray quote inside is kept.
        const std::size_t start = m_nAt;
        while (m_nAt < m_text.size() && m_text[m_nAt] != m_cSeparator &&
               !IsLineBreak(m_text[m_nAt]))
            ++m_nAt;
        m_record.texts.append(m_text.substr(start, m_nAt - start));
        return true;
    }

    bool ReadQuoted() {
        std::string& field = m_record.texts;
        while (m_nAt < m_text.size()) {
            const char c = m_text[m_nAt++];
            if (c == QUOTE) {
                if (m_nAt < m_text.size() && m_text[m_nAt] == QUOTE) {
                    field += QUOTE;
                    ++m_nAt;
                    continue;
                }
                return true;
            }
            // A line break inside quotes is text, kept as written.
            field += c;
            if (IsLineBreak(c)) {
                if (c == '\r' && m_nAt < m_text.size() && m_text[m_nAt] == '\n')
                    field += m_text[m_nAt];
                EndLine(c);
            }
        }
        return false;
    }

    // Counts a line end of which c is the first character, taking the LF of a
    // CR LF with it.
    void EndLine(char c) {
        if (c == '\r' && m_nAt < m_text.size() && m_text[m_nAt] == '\n')
            ++m_nAt;
        ++m_nLine;
    }

    std::string_view m_text;
    char m_cSeparator;
    std::size_t m_nAt = 0;
    int m_nLine = 1;
    int m_nUnclosedQuoteLine = 0;
    RecordView m_record;
};

} // namespace

char FindSeparator(std::string_view text) {
    constexpr std::array<char, 3> CANDIDATES = {',', ';', '\t'};
    std::array<int, 3> counts{};
    bool bQuoted = false;
    for (char c : text) {
        if (c == QUOTE) {
            bQuoted = !bQuoted;
            continue;
        }
        if (!bQuoted && IsLineBreak(c))
            break;
        for (std::size_t i = 0; i < CANDIDATES.size(); ++i)
            counts[i] += !bQuoted && c == CANDIDATES[i] ? 1 : 0;
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < CANDIDATES.size(); ++i)
        best = counts[i] > counts[best] ? i : best;
    return CANDIDATES[best];
}

int ForEachRecord(std::string_view text, char separator,
                  const std::function<bool(const RecordView&)>& visit) {
    // Where the fields end is kept in 32 bits, half the weight of a record
    // of many empty fields.
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a text of 4 GiB or more");
    return CSplitter(text, separator).Run(visit);
}

Table Split(std::string_view text, char separator) {
    Table table;
    table.unclosedQuoteLine = ForEachRecord(text, separator, [&table](const RecordView& view) {
        Record record{view.line, {}};
        for (std::size_t i = 0; i < view.Size(); ++i)
            record.fields.emplace_back(view.Field(i));
        table.records.push_back(std::move(record));
        return true;
    });
    return table;
}

std::string Field(std::string_view text) {
    const bool bQuote = text.find_first_of(",\"\r\n;\t") != std::string_view::npos ||
                        (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!bQuote)
        return std::string(text);
    std::string out(1, QUOTE);
    for (char c : text) {
        if (c == QUOTE)
            out += QUOTE;
        out += c;
    }
    out += QUOTE;
    return out;
}

std::string Row(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i)
        out += (i == 0 ? "" : ",") + Field(fields[i]);
    return out + "\r\n";
}

} // namespace CsvFormat
