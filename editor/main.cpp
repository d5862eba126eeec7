// quizmora-editor: writes and previews question files for Quizmora.
#include "DisplayProbe.h"
#include "EditorCommandLine.h"
#include "EditorPlacement.h"
#include "EditorSignals.h"
#include "EditorWindow.h"
#include "RecoveryKeeper.h"
#include "RecoveryOffer.h"
#include "RecoveryStore.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// Ctrl+C in the terminal asks as Ctrl+Q does; a logout or a kill keeps the
// unsaved changes for the next start and ends the editor.
void OnSignal(int signalNumber, CEditorWindow& window, CRecoveryKeeper& keeper) {
    // Closing the window takes the ordinary path, in which the window may still refuse to close;
    // the other signals go on to end the event loop without asking.
    if (signalNumber == SIGINT) {
        // Ctrl+Q does nothing while a question is open either.
        if (QApplication::activeModalWidget() == nullptr)
            window.close();
        return;
    }
    const QString problem = keeper.KeepForTheNextStart();
    if (!problem.isEmpty())
        std::fprintf(stderr, "quizmora-editor: the unsaved changes could not be kept: %s\n",
                     qPrintable(problem));
    // Ends application.exec() in main with this status, so whoever started the editor can see from
    // a 1 that the changes were not kept.
    QCoreApplication::exit(problem.isEmpty() ? 0 : 1);
}

} // namespace

int main(int argc, char** argv) {
    const EditorCommandLine commandLine = EditorCommandLine::Parse(argc, argv);
    // A command line that is answered by itself ends the program here, before a display is needed.
    if (const auto status = CCommandLineParser::Answer(commandLine, EditorCommandLine::Texts()))
        return *status;

    // Checked before QApplication is built, because Qt aborts the process when it cannot open a
    // display.
    if (const std::optional<std::string> problem = DisplayProbe::Problem()) {
        std::fprintf(stderr, "quizmora-editor: %s\n", problem->c_str());
        return 1;
    }

    CEditorSignals::Install();
    // QApplication keeps a reference to its argc, so this variable has to outlive it.
    int toolkitArgc = CCommandLineParser::ToolkitArgc(argc);
    QApplication application(toolkitArgc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quizmora"));
    QApplication::setApplicationName(QStringLiteral("quizmora-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quizmora Editor"));
    QApplication::setApplicationVersion(QStringLiteral(QUIZMORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quizmora.editor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon32.png")));

    CEditorWindow window;
    if (commandLine.file)
        window.StartWithFile(QString::fromLocal8Bit(commandLine.file->c_str()));
    CRecoveryStore store;
    // The keeper refers to the window and the store. Locals are destroyed in reverse order, so it
    // has to be declared after both.
    CRecoveryKeeper keeper(window, store);
    const CEditorSignals signalsCaught;
    QObject::connect(&signalsCaught, &CEditorSignals::Caught, &window,
                     [&](int signalNumber) { OnSignal(signalNumber, window, keeper); });
    EditorPlacement::Show(window);
    // Runs once the event loop has started, when the window has already been shown.
    QTimer::singleShot(0, &window, [&] { CRecoveryOffer(window, store, keeper).Make(); });
    return application.exec();
}
