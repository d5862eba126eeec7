/*
 * Runs the two commands that turn a night file into an archive and an archive back into files,
 * taking the paths and the force choice from the command line. Each command goes through its
 * stages in order and stops at the first failure, which it reports through Fail before returning
 * NOTHING_WRITTEN. Both look at their targets before writing, and both give the same force choice
 * to that check and to the write, as a file may appear in between.
 */
#include "NightPackTool.h"

#include "FindingWords.h"
#include "NightArchive.h"
#include "NightMedia.h"
#include "NightPacker.h"
#include "PrintableText.h"
#include "Translations.h"
#include "WholeFileWriter.h"

#include <cerrno>
#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A night file is a page of directives; more is no night.
constexpr std::uint64_t NIGHT_FILE_LIMIT = 16 << 20;

// The text with %1 and %2 replaced by bytes as they are (a path, a reason).
std::string Text(const char* source, std::string_view first = {}, std::string_view second = {}) {
    // The context given here must be the one in the QT_TRANSLATE_NOOP marks below, or the lookup
    // finds no translation.
    return CTranslations::Fill(CTranslations::Translate("CNightPackTool", source), first, second);
}

CWholeFileWriter::Existing ExistingFile(bool bForce) {
    return bForce ? CWholeFileWriter::Existing::Replace : CWholeFileWriter::Existing::Keep;
}

std::string WriteFailure(const CWholeFileWriter::Result& result, bool bForce) {
    // With force already given, EEXIST falls through to the general message and the writer's own
    // reason.
    if (result.nError == EEXIST && !bForce)
        return Text(
            QT_TRANSLATE_NOOP("CNightPackTool", "the file exists; give --force to replace it"));
    return Text(QT_TRANSLATE_NOOP("CNightPackTool", "cannot write: %1"), result.Reason());
}

} // namespace

CNightPackTool::CNightPackTool(const BoardCommandLine& commandLine, std::FILE* err)
    : m_commandLine(commandLine), m_pErr(err) {}

void CNightPackTool::Fail(const std::string& path, std::size_t line, const std::string& text) {
    const std::string where =
        line > 0 ? PrintableText(path) + ":" + std::to_string(line) : PrintableText(path);
    std::fprintf(m_pErr, "%s: %s: %s\n", where.c_str(),
                 qPrintable(FindingWords::SeverityName(Severity::Error)),
                 PrintableText(text).c_str());
}

CNightPackTool::Status CNightPackTool::Pack() {
    const std::string& output = m_commandLine.output;
    const bool bForce = m_commandLine.bForce;
    const CWholeFileWriter writer;
    // Said before anything is read, so that nothing is done in vain.
    const CWholeFileWriter::Result checked = writer.Check(output, ExistingFile(bForce));
    if (!checked.Written()) {
        Fail(output, 0, WriteFailure(checked, bForce));
        return NOTHING_WRITTEN;
    }
    const CNightPacker::ReadFile night =
        NightMedia::ReadFromDisk(m_commandLine.input, NIGHT_FILE_LIMIT);
    if (!night.bytes) {
        Fail(m_commandLine.input, 0, night.problem);
        return NOTHING_WRITTEN;
    }
    const CNightPacker::Result packed =
        CNightPacker::Pack(m_commandLine.input, *night.bytes, &NightMedia::ReadFromDisk);
    if (!packed.archive) {
        // The packer leaves the line at 0 when the fault belongs to no line of the night, such as
        // a failure to finish the archive.
        Fail(m_commandLine.input, packed.line, packed.problem);
        return NOTHING_WRITTEN;
    }
    const CWholeFileWriter::Result written =
        writer.Write(output, *packed.archive, ExistingFile(bForce));
    if (!written.Written()) {
        Fail(output, 0, WriteFailure(written, bForce));
        return NOTHING_WRITTEN;
    }
    return DONE;
}

CNightPackTool::Status CNightPackTool::Unpack() {
    const std::unique_ptr<CNightArchive> archive = CNightArchive::OpenFile(m_commandLine.input);
    if (!archive->IsOpen()) {
        Fail(m_commandLine.input, 0, archive->Problem());
        return NOTHING_WRITTEN;
    }
    const fs::path folder(m_commandLine.output);
    std::error_code error;
    // A path that does not exist yet passes: its folders are made below, as the files need them.
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
        Fail(m_commandLine.output, 0,
             Text(QT_TRANSLATE_NOOP("CNightPackTool",
                                    "it is no folder: give a folder to unpack into")));
        return NOTHING_WRITTEN;
    }
    const bool bForce = m_commandLine.bForce;
    const CWholeFileWriter writer;
    // Every file is looked at before the first is written: a file in the
    // way stops the unpacking before it starts.
    for (const std::string& name : archive->Files()) {
        const CWholeFileWriter::Result checked =
            writer.Check((folder / name).string(), ExistingFile(bForce));
        // ENOENT is let through because the target's folder may not be there yet: for sounds/a.ogg
        // in a new folder, the parent is made only in the loop below.
        if (!checked.Written() && !(checked.nError == ENOENT)) {
            Fail((folder / name).string(), 0, WriteFailure(checked, bForce));
            return NOTHING_WRITTEN;
        }
    }
    for (const std::string& name : archive->Files()) {
        const fs::path target = folder / name;
        fs::create_directories(target.parent_path(), error);
        // create_directories also returns false for a folder already there, so the error code, not
        // the return value, tells of failure.
        if (error) {
            Fail(target.parent_path().string(), 0,
                 Text(QT_TRANSLATE_NOOP("CNightPackTool", "cannot make the folder: %1"),
                      error.message()));
            return NOTHING_WRITTEN;
        }
        const std::optional<std::string> bytes = archive->Read(name);
        // A failure from here on leaves the files already written in place, and the status is the
        // same as when none was.
        if (!bytes) {
            Fail(m_commandLine.input, 0, archive->Problem());
            return NOTHING_WRITTEN;
        }
        const CWholeFileWriter::Result written =
            writer.Write(target.string(), *bytes, ExistingFile(bForce));
        if (!written.Written()) {
            Fail(target.string(), 0, WriteFailure(written, bForce));
            return NOTHING_WRITTEN;
        }
    }
    return DONE;
}
