#include "CommandLine.h"
#include "CuePlayer.h"
#include "GameApp.h"
#include "RandomGenerator.h"
#include "ScreenFonts.h"
#include "SdlWavePlayer.h"
#include "SoundLocator.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Answers what the command line asked for when that is not a game; returns
// the exit status then, or -1 to play.
int AnswerCommandLine(const CommandLine& commandLine) {
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(CommandLine::HelpText(), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::printf("quizmora %s\n", QUIZMORA_VERSION);
        return 0;
    case CommandLine::Action::BadUsage:
        std::fprintf(stderr, "quizmora: %s\n%s\n", commandLine.problem.c_str(),
                     CommandLine::UsageLine());
        return 2;
    case CommandLine::Action::Play:
        break;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const CommandLine commandLine = CommandLine::Parse(argc, argv);
    if (const int status = AnswerCommandLine(commandLine); status >= 0)
        return status;

    // The toolkit is shown no arguments: none of its options change the game.
    int toolkitArgc = argc > 0 ? 1 : 0;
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

    if (commandLine.questionFile)
        theApp.SetQuestionFile(QString::fromLocal8Bit(commandLine.questionFile->c_str()));
    theApp.InitInstance();

    SetCuePlayer(nullptr);
    return 0;
}
