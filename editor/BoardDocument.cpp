#include "BoardDocument.h"

#include "DisplayText.h"
#include "QuestionFileWriter.h"
#include "RawFileStream.h"
#include "WholeFileWriter.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

using Diagnosis = CQuestionFileDiagnosis;
using LineEnd = CTextModeStream::LineEnd;
using BoardLines::LimitOfLine;
using BoardLines::LINE_COUNT;

const char UTF8_BOM[] = "\xEF\xBB\xBF";

QString OpenProblem(CRawFileStream::OpenResult result) {
    switch (result) {
    case CRawFileStream::OpenResult::Missing:
        return QStringLiteral("There is no such file.");
    case CRawFileStream::OpenResult::Folder:
        return QStringLiteral("It is a folder, not a question file.");
    case CRawFileStream::OpenResult::NotAFile:
        return QStringLiteral("It is not a plain file.");
    case CRawFileStream::OpenResult::NotPermitted:
        return QStringLiteral("You may not read it.");
    case CRawFileStream::OpenResult::Failed:
    case CRawFileStream::OpenResult::Opened:
        break;
    }
    return QStringLiteral("It cannot be read.");
}

QString LineList(const std::vector<int>& lines) {
    QStringList numbers;
    for (int line : lines)
        numbers << QString::number(line);
    return (lines.size() == 1 ? QStringLiteral("line ") : QStringLiteral("lines ")) +
           numbers.join(QStringLiteral(", "));
}

} // namespace

void CBoardDocument::Clear() {
    for (QString& line : m_lines)
        line.clear();
    m_loadChanges.clear();
}

CBoardDocument::LoadResult CBoardDocument::Load(const QString& path) {
    LoadResult result;
    CRawFileStream file;
    file.AcceptPlainFilesOnly();
    const CRawFileStream::OpenResult opened = file.Open(QFile::encodeName(path).toStdString());
    if (opened != CRawFileStream::OpenResult::Opened) {
        result.problem = OpenProblem(opened);
        return result;
    }
    const Diagnosis diagnosis = Diagnosis::Diagnose(file);
    file.Close();
    Clear();
    for (int line = 0; line < LINE_COUNT; ++line) {
        std::string_view bytes = BoardLines::TextOfLine(diagnosis.Board(), line);
        // The mark is invisible on the screen and no part of the name.
        if (line == 0 && bytes.substr(0, 3) == UTF8_BOM)
            bytes.remove_prefix(3);
        m_lines[static_cast<std::size_t>(line)] =
            QString::fromStdString(DisplayText::BoardBytesToUtf8(bytes));
    }
    NoteChangesOfLoad(diagnosis);
    result.bOpened = true;
    result.findings = diagnosis.Findings();
    return result;
}

void CBoardDocument::NoteChangesOfLoad(const Diagnosis& diagnosis) {
    const auto& lines = diagnosis.Lines();
    std::vector<int> cut;
    std::vector<int> afterNul;
    std::vector<int> recoded;
    bool bOtherEnds = false;
    for (const auto& line : lines) {
        if (line.number > LINE_COUNT)
            continue;
        const std::size_t limit = LimitOfLine(line.number - 1);
        const std::string_view kept = std::string_view(line.bytes).substr(0, limit);
        if (line.length > limit)
            cut.push_back(line.number);
        if (kept.find('\0') != std::string_view::npos)
            afterNul.push_back(line.number);
        else if (!DisplayText::IsValidUtf8(kept))
            recoded.push_back(line.number);
        bOtherEnds = bOtherEnds || (line.end != LineEnd::CrLf);
    }
    if (!lines.empty() && lines.front().bytes.substr(0, 3) == UTF8_BOM)
        m_loadChanges << QStringLiteral("The byte-order mark at the start is left out.");
    if (bOtherEnds)
        m_loadChanges << QStringLiteral("Every line ends with CR LF.");
    if (!recoded.empty())
        m_loadChanges << QStringLiteral("%1 (Windows-1252) %2 saved as UTF-8.")
                             .arg(LineList(recoded), recoded.size() == 1 ? "is" : "are");
    if (!cut.empty())
        m_loadChanges << QStringLiteral("%1 %2 cut to the bytes the game shows.")
                             .arg(LineList(cut), cut.size() == 1 ? "is" : "are");
    if (!afterNul.empty())
        m_loadChanges << QStringLiteral("The text after the NUL byte in %1 is left out.")
                             .arg(LineList(afterNul));
    const int read = static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [](const auto& l) { return l.number <= LINE_COUNT; }));
    if (read < LINE_COUNT)
        m_loadChanges << QStringLiteral("Lines %1 to 36, missing from the file, are written empty.")
                             .arg(read + 1);
    if (diagnosis.MoreAfterLastLine())
        m_loadChanges << QStringLiteral("Whatever followed line 36 is left out.");
}

void CBoardDocument::SetLine(int line, const QString& text) {
    m_lines[static_cast<std::size_t>(line)] = text;
}

QByteArray CBoardDocument::EntryBytes(const QString& text, std::size_t limit) {
    const QByteArray utf8 = text.toUtf8();
    const std::string_view cut = DisplayText::CutUtf8(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), limit);
    return QByteArray(cut.data(), static_cast<qsizetype>(cut.size()));
}

QByteArray CBoardDocument::ToFileBytes() const {
    BoardText board;
    for (int line = 0; line < LINE_COUNT; ++line) {
        const BoardLines::Entry entry = BoardLines::EntryOfLine(board, line);
        const QByteArray bytes = EntryBytes(Line(line), entry.capacity - 1);
        std::memcpy(entry.text, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        entry.text[bytes.size()] = '\0';
    }
    const std::string file = QuestionFileWriter::ToBytes(board);
    return QByteArray(file.data(), static_cast<qsizetype>(file.size()));
}

QStringList CBoardDocument::ChangesOnSave() const {
    QStringList changes = m_loadChanges;
    std::vector<int> overLimit;
    std::vector<int> breaks;
    for (int line = 0; line < LINE_COUNT; ++line) {
        const QString& text = Line(line);
        if (static_cast<std::size_t>(text.toUtf8().size()) > LimitOfLine(line))
            overLimit.push_back(line + 1);
        if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) ||
            text.contains(QChar(0x1A)) || text.contains(QChar(0)))
            breaks.push_back(line + 1);
    }
    if (!overLimit.empty())
        changes << QStringLiteral("%1 %2 over the limit and %3 cut to fit it.")
                       .arg(LineList(overLimit), overLimit.size() == 1 ? "is" : "are",
                            overLimit.size() == 1 ? "is" : "are");
    if (!breaks.empty())
        changes << QStringLiteral("Line breaks and control bytes in %1 are saved as spaces.")
                       .arg(LineList(breaks));
    return changes;
}

QString CBoardDocument::Save(const QString& path) {
    const QByteArray bytes = ToFileBytes();
    const CWholeFileWriter::Result result = CWholeFileWriter().Write(
        QFile::encodeName(path).toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!result.Written())
        return QString::fromStdString(result.Reason());
    m_loadChanges.clear();
    return {};
}
