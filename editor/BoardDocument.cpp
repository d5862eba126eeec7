/*
 * Carries a question file into editable lines and back. Loading reads the whole file, diagnoses
 * its bytes and takes the lines in normal form; saving normalises the lines, writes them and takes
 * back what was written. The saved lines are the baseline against which the board counts as
 * modified, so they are set together with the current ones on clearing, loading and saving. A load
 * or save that fails returns before it touches either.
 */
#include "BoardDocument.h"

#include "MemoryByteStream.h"
#include "QuestionReader.h"
#include "WholeFile.h"
#include "WholeFileWriter.h"

#include <QFile>

namespace {

using Diagnosis = CQuestionFileDiagnosis;
using BoardLines::LINE_COUNT;

// Load asks only when the file did not open, so Opened is here just to complete the switch and
// shares the general answer with Failed.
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

QStringList Sentences(const std::vector<std::string>& sentences) {
    QStringList list;
    for (const std::string& sentence : sentences)
        list << QString::fromStdString(sentence);
    return list;
}

} // namespace

void CBoardDocument::Clear() {
    for (QString& line : m_lines)
        line.clear();
    m_savedLines = m_lines;
    m_loadChanges.clear();
    m_bUnsaved = false;
}

CBoardDocument::LoadResult CBoardDocument::Load(const QString& path) {
    LoadResult result;
    WholeFile file =
        ReadWholeFile(QFile::encodeName(path).toStdString(), QuestionReader::MAX_FILE_BYTES);
    if (!file.Opened()) {
        result.problem = OpenProblem(file.opened);
        return result;
    }
    // What was read before the error is not the file, and not to be edited.
    if (!file.readError.empty()) {
        result.problem =
            QStringLiteral("It cannot be read: %1.").arg(QString::fromStdString(file.readError));
        return result;
    }
    // Both error returns lie behind, so the members may change from here on: a failed load leaves
    // the board being edited as it was.
    CMemoryByteStream bytes(std::move(file.bytes));
    const Diagnosis diagnosis = Diagnosis::Diagnose(bytes, Diagnosis::Unreads::Count);
    const NormalForm::Lines lines = NormalForm::LinesOfFile(diagnosis);
    for (int line = 0; line < LINE_COUNT; ++line) {
        const auto index = static_cast<std::size_t>(line);
        m_lines[index] = QString::fromStdString(lines[index]);
    }
    m_savedLines = m_lines;
    m_bUnsaved = false;
    // The lines are already normalised at this point, so a later save could not find these changes
    // by looking at them. They are kept apart for ChangesOnSave.
    m_loadChanges = Sentences(NormalForm::ChangesToFile(diagnosis));
    result.bOpened = true;
    result.findings = diagnosis.Findings();
    return result;
}

void CBoardDocument::SetLine(int line, const QString& text) {
    m_lines[static_cast<std::size_t>(line)] = text;
}

NormalForm::Saved CBoardDocument::Normalised() const {
    NormalForm::Lines lines;
    for (int line = 0; line < LINE_COUNT; ++line) {
        const auto index = static_cast<std::size_t>(line);
        // Limits count bytes, not characters, so the text goes over as UTF-8: an "é" takes two
        // bytes of its line.
        lines[index] = m_lines[index].toUtf8().toStdString();
    }
    return NormalForm::Save(lines);
}

QByteArray CBoardDocument::ToFileBytes() const {
    return QByteArray::fromStdString(Normalised().bytes);
}

// Changes made by the load come first, then those in the lines as they stand now. The list can
// therefore hold sentences for a board that is not modified.
QStringList CBoardDocument::ChangesOnSave() const {
    return m_loadChanges + Sentences(Normalised().changes);
}

QString CBoardDocument::Save(const QString& path) {
    const NormalForm::Saved saved = Normalised();
    CWholeFileWriter writer;
    // The window must not hang on a pipe that no program reads.
    writer.SetPipeReader(CWholeFileWriter::PipeReader::Refuse);
    const CWholeFileWriter::Result result =
        writer.Write(QFile::encodeName(path).toStdString(), saved.bytes);
    if (!result.Written())
        return QString::fromStdString(result.Reason());
    // Normalising may have altered the text, so the lines are taken from what was written;
    // otherwise the board would show something the file does not hold.
    for (int line = 0; line < LINE_COUNT; ++line) {
        const auto index = static_cast<std::size_t>(line);
        m_lines[index] = QString::fromStdString(saved.lines[index]);
    }
    m_savedLines = m_lines;
    // The file now has these changes in it, so the next save must not announce them again.
    m_loadChanges.clear();
    m_bUnsaved = false;
    return {};
}
