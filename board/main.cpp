// quizmora-board: boards to and from spreadsheets, and the host's sheet.
#include "BoardCommandLine.h"
#include "BoardTool.h"
#include "PendingTemporaryFiles.h"
#include "Translations.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// The toolkit's own remarks (about the session, the fonts) are no findings.
void KeepToolkitQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "quizmora-board: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv) {
    // First, so that the usage, the help and every message are in the host's language.
    CTranslations::Process().LoadAsked(argc, argv);
    const BoardCommandLine commandLine = BoardCommandLine::Parse(argc, argv);
    if (const auto status = CCommandLineParser::Answer(commandLine, BoardCommandLine::Texts()))
        return *status;

    // Killed mid-write, it leaves no hidden temporary file beside the output.
    CPendingTemporaryFiles::RemoveOnTerminationSignals();

    // The sheet's fonts are laid out without a display; no window opens.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(&KeepToolkitQuiet);
    int toolkitArgc = CCommandLineParser::ToolkitArgc(argc);
    QGuiApplication application(toolkitArgc, argv);
    CTranslations::Process().Install();
    return CBoardTool(commandLine, stdout, stderr).Run();
}
