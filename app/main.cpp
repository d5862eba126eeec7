#include "CommandLine.h"
#include "CuePlayer.h"
#include "GameApp.h"
#include "RandomGenerator.h"
#include "ScreenFonts.h"
#include "SdlWavePlayer.h"
#include "SoundLocator.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QIcon>

#include <string>
#include <vector>

int main(int argc, char** argv) {
    const CommandLine commandLine = CommandLine::Parse(argc, argv);
    if (const auto status = CCommandLineParser::Answer(commandLine.action, commandLine.problem,
                                                       CommandLine::Texts()))
        return *status;

    // Before anything that starts a thread, and before the sound library,
    // which takes SIGINT and SIGTERM only while nobody else has.
    CTerminationSignals::Install();

    int toolkitArgc = CCommandLineParser::ToolkitArgc(argc);
    QApplication application(toolkitArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizmora"));
    QApplication::setApplicationVersion(QStringLiteral(QUIZMORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quizmora"));

    const CSoundLocator soundLocator(
        CSoundLocator::InstalledRootBeside(QApplication::applicationDirPath().toStdString()));
    CSdlWavePlayer wavePlayer;
    // The device opens and the sounds are decoded while the host is still in
    // the chooser, so no cue waits for either; the fonts and the icon are
    // looked up then too.
    theApp.SetWarmUp([&wavePlayer, &soundLocator] {
        // The chooser takes the icon up when it is set.
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon32.png")));
        std::vector<std::string> soundPaths;
        for (const CueFile& file : AllCueFiles())
            soundPaths.push_back(soundLocator.Locate(file.path));
        wavePlayer.Prepare(std::move(soundPaths));
        ScreenFonts::WarmUp();
    });
    CCuePlayer cuePlayer(
        wavePlayer, [] { return CRandomGenerator::Process().Next(); },
        [&soundLocator](std::string_view path) { return soundLocator.Locate(path); });
    SetCuePlayer(&cuePlayer);
    // Every screen's loop is left, as when the host ends the board, and no
    // sound starts on the way out.
    const CTerminationSignals endOnSignal([] {
        SetCuePlayer(nullptr);
        QCoreApplication::exit(0);
    });

    if (commandLine.questionFile)
        theApp.SetQuestionFile(QString::fromLocal8Bit(commandLine.questionFile->c_str()));
    theApp.InitInstance();

    SetCuePlayer(nullptr);
    return 0;
}
