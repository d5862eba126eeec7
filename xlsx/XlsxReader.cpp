/*
 * Unpacks a spreadsheet file and turns its first sheet into rows of texts. Run finds the sheet's
 * place through the workbook and its links, then loads the shared texts and the styles, and reads
 * the sheet last, because cells name both by index. One XML reader is handed down from ReadRows to
 * ReadRow to ReadCell, each of which, when it succeeds, leaves it on the end of its own element.
 * Failures are recorded in m_sheet through Fail, and Charge adds up what is kept against the table
 * limit.
 */
#include "XlsxReader.h"

#include "BoardCsv.h"
#include "BoundedXmlReader.h"
#include "NumberFormat.h"
#include "ZipArchive.h"

#include <QString>

#include <map>

namespace {

// The widest sheet a spreadsheet makes (XFD), and its deepest row.
constexpr int MAX_COLUMNS = 16384;
constexpr int MAX_ROWS = 1048576;

// Stands in for cells without a usable style; it outlives each reader, so ReadCell can hold it by
// reference.
const CNumberFormat GENERAL;

const std::string WORKBOOK = "xl/workbook.xml";
const std::string WORKBOOK_LINKS = "xl/_rels/workbook.xml.rels";
const std::string SHARED_STRINGS = "xl/sharedStrings.xml";
const std::string STYLES = "xl/styles.xml";

std::string Utf8(QStringView text) {
    return text.toString().toStdString();
}

bool IsHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// "_x000D_" stands for a character XML cannot hold as it is.
std::string Unescaped(const std::string& text) {
    if (text.find("_x") == std::string::npos)
        return text;
    QString out;
    const QString in = QString::fromStdString(text);
    for (qsizetype i = 0; i < in.size(); ++i) {
        const bool bEscape = i + 6 < in.size() && in[i] == u'_' && in[i + 1] == u'x' &&
                             IsHexDigit(in[i + 2]) && IsHexDigit(in[i + 3]) &&
                             IsHexDigit(in[i + 4]) && IsHexDigit(in[i + 5]) && in[i + 6] == u'_';
        if (bEscape) {
            // The scan goes on after the whole escape, so its result is not read again:
            // "_x005F_x0041_" gives "_" and then the plain "x0041_", which is the text "_x0041_".
            out += QChar(static_cast<char16_t>(in.mid(i + 2, 4).toUInt(nullptr, 16)));
            i += 6;
        } else {
            out += in[i];
        }
    }
    return out.toStdString();
}

// The text of a string item: its own <t>, or each run's, phonetic hints
// left out. The reader stands on the item's start and ends on its end.
std::string ItemText(CBoundedXmlReader& xml) {
    std::string text;
    // A copy, since the reader's own name changes with each token. At damage the loop ends early
    // and the text is cut short, so callers must check the reader afterwards.
    const QString item = xml.name().toString();
    int phonetic = 0;
    while (xml.Next()) {
        if (xml.isEndElement() && xml.name() == item)
            break;
        if (xml.isStartElement() && xml.name() == u"rPh")
            ++phonetic;
        else if (xml.isEndElement() && xml.name() == u"rPh")
            --phonetic;
        else if (xml.isStartElement() && xml.name() == u"t" && phonetic == 0)
            text += xml.ElementText();
    }
    return Unescaped(text);
}

// "B3" is column 1 of row 3; false for anything else.
bool ParseReference(QStringView reference, int& column, int& row) {
    // Letters count in base 26 with A as 1: "AA" is 1 * 26 + 1 = 27, column 26 once lowered to
    // count from 0, and "XFD" is 16384, column 16383, the last allowed. A fourth letter is left to
    // toInt, which refuses it. Both results are written even when the answer is false.
    qsizetype i = 0;
    column = 0;
    while (i < reference.size() && reference[i] >= u'A' && reference[i] <= u'Z' && i < 3)
        column = column * 26 + (reference[i++].unicode() - u'A' + 1);
    bool bRow = false;
    row = reference.mid(i).toInt(&bRow);
    --column;
    return i > 0 && bRow && column < MAX_COLUMNS && row >= 1 && row <= MAX_ROWS;
}

std::string AttributeNamed(const CBoundedXmlReader& xml, QStringView name) {
    // Compares names without their prefix, so "id" finds "r:id". A missing attribute and an empty
    // one look the same to the caller.
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        if (attribute.name() == name)
            return Utf8(attribute.value());
    return {};
}

} // namespace

CXlsxReader::CXlsxReader(std::string_view bytes) : m_bytes(bytes) {}

CXlsxReader::Sheet CXlsxReader::Read(std::string_view bytes) {
    // Each file gets a reader of its own, as the counters and m_sheet are never reset and Run
    // moves m_sheet out.
    return CXlsxReader(bytes).Run();
}

// The first problem stands, so a caller further up may add a general one without hiding the exact
// cause. Rows read so far are dropped, so a problem never comes with half a table. The result is
// always false, for use in a return.
bool CXlsxReader::Fail(std::string problem) {
    if (m_sheet.problem.empty())
        m_sheet.problem = std::move(problem);
    m_sheet.rows.clear();
    return false;
}

// Each text costs its bytes and one more, so that a sheet of a million empty
// cells is held to the limit as surely as one of long texts.
bool CXlsxReader::Charge(std::size_t bytes, std::size_t& used) {
    used += bytes + 1;
    if (used <= BoardCsv::MAX_TABLE_BYTES)
        return true;
    return Fail("the table is over " + BoardCsv::TableLimitName() + ": this is no board table");
}

CXlsxReader::Sheet CXlsxReader::Run() {
    CZipArchive archive(m_bytes, MAX_FILE_BYTES);
    if (!archive.IsOpen()) {
        Fail(archive.Problem());
        return std::move(m_sheet);
    }
    // The first sheet the workbook lists, where its links say it is kept.
    const std::optional<std::string> workbook = archive.Read(WORKBOOK);
    if (!workbook) {
        Fail(archive.Problem() + ": it is no spreadsheet file");
        return std::move(m_sheet);
    }
    std::string firstSheetLink;
    CBoundedXmlReader xml(*workbook);
    // Stops at the first sheet that has an id; the rest of the workbook is not read.
    while (firstSheetLink.empty() && xml.Next())
        if (xml.isStartElement() && xml.name() == u"sheet")
            firstSheetLink = AttributeNamed(xml, u"id");
    if (!xml.Damage().empty()) {
        Fail("its workbook is damaged: " + xml.Damage());
        return std::move(m_sheet);
    }
    // These places hold unless a link names others.
    std::string sheetPath = "xl/worksheets/sheet1.xml";
    std::string sharedPath = SHARED_STRINGS;
    std::string stylesPath = STYLES;
    if (const std::optional<std::string> links = archive.Read(WORKBOOK_LINKS)) {
        CBoundedXmlReader rels(*links);
        while (rels.Next()) {
            if (!rels.isStartElement() || rels.name() != u"Relationship")
                continue;
            std::string target = AttributeNamed(rels, u"Target");
            // A target counts from the workbook's folder, "worksheets/sheet2.xml" being
            // "xl/worksheets/sheet2.xml", or from the archive's root when it starts with "/".
            target = target.rfind('/', 0) == 0 ? target.substr(1) : "xl/" + target;
            if (AttributeNamed(rels, u"Id") == firstSheetLink)
                sheetPath = target;
            else if (AttributeNamed(rels, u"Type").ends_with("/sharedStrings"))
                sharedPath = target;
            else if (AttributeNamed(rels, u"Type").ends_with("/styles"))
                stylesPath = target;
        }
    }
    // A file may do without shared texts, and likewise without styles, but a part that is there
    // and cannot be read ends the reading.
    if (archive.Has(sharedPath)) {
        const std::optional<std::string> shared = archive.Read(sharedPath);
        if (!shared)
            Fail(archive.Problem());
        if (!shared || !ReadSharedStrings(*shared))
            return std::move(m_sheet);
    }
    if (archive.Has(stylesPath)) {
        const std::optional<std::string> styles = archive.Read(stylesPath);
        if (!styles)
            Fail(archive.Problem());
        if (!styles || !ReadStyles(*styles))
            return std::move(m_sheet);
    }
    const std::optional<std::string> sheet = archive.Read(sheetPath);
    if (!sheet)
        Fail(archive.Problem());
    else
        ReadRows(*sheet);
    return std::move(m_sheet);
}

bool CXlsxReader::ReadSharedStrings(const std::string& bytes) {
    CBoundedXmlReader xml(bytes);
    while (xml.Next()) {
        if (!xml.isStartElement() || xml.name() != u"si")
            continue;
        // Empty items are kept too, because cells name a text by its position in this list.
        m_sharedStrings.push_back(ItemText(xml));
        if (!Charge(m_sharedStrings.back().size(), m_nSharedBytes))
            return false;
    }
    if (!xml.Damage().empty())
        return Fail("its shared texts are damaged: " + xml.Damage());
    return true;
}

// The number format of each cell style, by the style's index. Each format
// is read once, however many styles and cells use it.
bool CXlsxReader::ReadStyles(const std::string& bytes) {
    CBoundedXmlReader xml(bytes);
    // A later code of the same number stands.
    std::map<int, std::string> codes;
    // The numbers are only collected here and matched with their codes after the last token, so it
    // does not matter which of the two the file lists first.
    std::vector<int> formats;
    bool bCellStyles = false;
    std::size_t used = 0;
    while (xml.Next()) {
        if (xml.isStartElement() && xml.name() == u"numFmt") {
            std::string code = AttributeNamed(xml, u"formatCode");
            if (!Charge(code.size(), used))
                return false;
            codes[QString::fromStdString(AttributeNamed(xml, u"numFmtId")).toInt()] =
                std::move(code);
        } else if (xml.isStartElement() && xml.name() == u"cellXfs") {
            // Elements named "xf" count only inside "cellXfs", whose order is what a cell's style
            // index refers to.
            bCellStyles = true;
        } else if (xml.isEndElement() && xml.name() == u"cellXfs") {
            bCellStyles = false;
        } else if (bCellStyles && xml.isStartElement() && xml.name() == u"xf") {
            formats.push_back(QString::fromStdString(AttributeNamed(xml, u"numFmtId")).toInt());
            if (!Charge(0, used))
                return false;
        }
    }
    if (!xml.Damage().empty())
        return Fail("its styles are damaged: " + xml.Damage());
    std::map<int, std::size_t> formatOfId;
    for (const int id : formats) {
        // For styles with the numbers 14, 0, 14 this makes two formats and the indexes 0, 1, 0.
        // The size is taken before the format is added, so it is the new format's index. A code
        // from the file goes before the built-in one.
        auto [found, bNew] = formatOfId.try_emplace(id, m_formats.size());
        if (bNew) {
            const auto custom = codes.find(id);
            m_formats.emplace_back(custom != codes.end() ? custom->second
                                                         : CNumberFormat::BuiltinCode(id));
        }
        m_styleFormats.push_back(found->second);
    }
    return true;
}

bool CXlsxReader::ReadRows(const std::string& bytes) {
    CBoundedXmlReader xml(bytes);
    while (xml.Next()) {
        // ReadRow may fail on damaged XML without naming a problem, and this call names it; if one
        // is already recorded, that one stays.
        if (xml.isStartElement() && xml.name() == u"row" && !ReadRow(xml))
            return Fail("its sheet is damaged: " + xml.Damage());
    }
    if (!xml.Damage().empty())
        return Fail("its sheet is damaged: " + xml.Damage());
    return true;
}

bool CXlsxReader::ReadRow(CBoundedXmlReader& xml) {
    CsvFormat::RecordView row;
    const std::string number = AttributeNamed(xml, u"r");
    bool bNumber = number.empty();
    // A row without a number follows the last one: after row 5 it is row 6, and at the start it is
    // row 1.
    row.line = bNumber ? m_nLastRow + 1 : QString::fromStdString(number).toInt(&bNumber);
    if (!bNumber || row.line < 1 || row.line > MAX_ROWS)
        return Fail("its sheet has a row numbered \"" + number + "\", which no sheet has");
    m_nLastRow = row.line;
    while (xml.Next()) {
        if (xml.isEndElement() && xml.name() == u"row")
            break;
        if (xml.isStartElement() && xml.name() == u"c" && !ReadCell(xml, row))
            return false;
    }
    // A row without cells is left out, so a row's place in the list is not its number; row.line
    // is.
    if (!row.ends.empty())
        m_sheet.rows.push_back(std::move(row));
    return !xml.hasError();
}

bool CXlsxReader::ReadCell(CBoundedXmlReader& xml, CsvFormat::RecordView& row) {
    const std::string reference = AttributeNamed(xml, u"r");
    int column = static_cast<int>(row.ends.size());
    int referencedRow = row.line;
    if (!reference.empty() &&
        !ParseReference(QString::fromStdString(reference), column, referencedRow))
        return Fail("its sheet has a cell at \"" + reference + "\", which no sheet has");
    // Fields are only appended, so cells must come from left to right. Once C1 is read, ends holds
    // 3 fields, and a cell at B1, column 1, is refused.
    if (column < static_cast<int>(row.ends.size()))
        return Fail("its sheet has two cells at " + reference);
    const std::string type = AttributeNamed(xml, u"t");
    bool bStyle = false;
    const uint style = QString::fromStdString(AttributeNamed(xml, u"s")).toUInt(&bStyle);
    const CNumberFormat& format =
        bStyle && style < m_styleFormats.size() ? m_formats[m_styleFormats[style]] : GENERAL;
    std::string value;
    std::string inlineText;
    // Other elements, such as a formula, pass by unread; the value stored beside it is what
    // counts.
    while (xml.Next()) {
        if (xml.isEndElement() && xml.name() == u"c")
            break;
        if (xml.isStartElement() && xml.name() == u"v")
            value = xml.ElementText();
        else if (xml.isStartElement() && xml.name() == u"is")
            inlineText = ItemText(xml);
    }
    if (xml.hasError())
        return false;
    // CellText converts the index again and looks it up without a check, so it must be proved
    // here.
    if (type == "s") {
        bool bIndex = false;
        const qulonglong index = QString::fromStdString(value).toULongLong(&bIndex);
        if (!bIndex || index >= m_sharedStrings.size())
            return Fail("its cell " + reference + " names shared text " + value +
                        ", which the file does not hold");
    }
    const std::string text = CellText(type, value, inlineText, format);
    // The cells skipped on the way are empty fields.
    while (static_cast<int>(row.ends.size()) < column) {
        // A lone cell in column XFD brings 16383 empty fields with it, so these are charged as
        // well.
        if (!Charge(0, m_nSheetBytes))
            return false;
        // A field ends where the next begins, so an empty one repeats the last end: "ab" in A and
        // "c" in D give the texts "abc" and the ends 2, 2, 2, 3.
        row.ends.push_back(row.texts.size());
    }
    if (!Charge(text.size(), m_nSheetBytes))
        return false;
    row.texts += text;
    row.ends.push_back(row.texts.size());
    return true;
}

std::string CXlsxReader::CellText(const std::string& type, const std::string& value,
                                  const std::string& inlineText,
                                  const CNumberFormat& format) const {
    if (type == "s")
        return m_sharedStrings[std::stoull(value)];
    if (type == "inlineStr")
        return inlineText;
    if (type == "b")
        return value == "1" ? "TRUE" : "FALSE";
    // Only texts straight from the cell's value are unescaped here. Shared and inline ones already
    // were in ItemText, and a second pass would turn "_x0041_", meant as typed, into "A".
    if (type == "str" || type == "e" || type == "d")
        return Unescaped(value);
    // Other types are tried as numbers: "0.5" under "0%" shows as "50%". A value that is no
    // number, such as that of an empty cell, stays as it is.
    bool bNumber = false;
    const double number = QString::fromStdString(value).toDouble(&bNumber);
    return bNumber ? format.Shown(number) : value;
}
