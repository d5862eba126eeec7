#include "BuzzService.h"
#include "CommandLine.h"
#include "CuePlayer.h"
#include "DisplayProbe.h"
#include "GameApp.h"
#include "GameNight.h"
#include "GameRoom.h"
#include "NightStore.h"
#include "RandomGenerator.h"
#include "RoomScreen.h"
#include "ScreenChoice.h"
#include "ScreenFonts.h"
#include "SdlWavePlayer.h"
#include "SoundLocator.h"
#include "TerminationSignals.h"
#include "Translations.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// Qt on Wayland takes a window whose frame callback is over 100 ms late for
// hidden, and a configure that comes meanwhile is never drawn. sway holds the
// board's callbacks while it hands full screen back from a closing clue, so
// the board stayed at its tiled size with a border. The room's screens are
// never hidden behind anything but each other: they wait for the callback.
void KeepLateWaylandFramesShown() {
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT"))
        qputenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT", "0");
}

void PrintScreens(std::FILE* stream) {
    for (const QString& line : ScreenChoice::ListLines())
        std::fprintf(stream, "%s\n", qPrintable(line));
}

// Puts the room's screens where the command line asked and, with the host's
// view, the console on another screen. Returns the exit status when the
// asked-for screen does not exist, else -1 to play.
int ChooseScreens(const CommandLine& commandLine, CRoomScreen& roomScreen,
                  QPointer<QScreen>& consoleScreen) {
    QScreen* room = nullptr;
    if (commandLine.screen) {
        room = ScreenChoice::Find(QString::fromLocal8Bit(commandLine.screen->c_str()));
        if (room == nullptr) {
            std::fprintf(stderr, "quizmora: %s\n",
                         CTranslations::Fill(
                             CTranslations::Translate("main", "no screen '%1'; the screens are:"),
                             *commandLine.screen)
                             .c_str());
            PrintScreens(stderr);
            return 2;
        }
    }
    if (commandLine.bHostView) {
        QScreen* primary = QGuiApplication::primaryScreen();
        if (QGuiApplication::screens().size() < 2) {
            std::fprintf(stderr, "quizmora: %s\n",
                         qPrintable(CTranslations::Translate(
                             "main", "one screen only: playing without the host's view")));
        } else {
            if (room == nullptr)
                room = ScreenChoice::LargestOther(primary);
            consoleScreen = room == primary ? ScreenChoice::LargestOther(room) : primary;
        }
    }
    roomScreen.Choose(room);
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    // First, so that the usage, the help and every message are in the host's language.
    CTranslations::Process().LoadAsked(argc, argv);
    const CommandLine commandLine = CommandLine::Parse(argc, argv);
    if (const auto status = CCommandLineParser::Answer(commandLine, CommandLine::Texts()))
        return *status;

    // Before anything that starts a thread, and before the sound library,
    // which takes SIGINT and SIGTERM only while nobody else has.
    CTerminationSignals::Install();

    if (const std::optional<std::string> problem = DisplayProbe::Problem()) {
        std::fprintf(stderr, "quizmora: %s\n", problem->c_str());
        return 1;
    }

    KeepLateWaylandFramesShown();
    int toolkitArgc = CCommandLineParser::ToolkitArgc(argc);
    QApplication application(toolkitArgc, argv);
    CTranslations::Process().Install();
    QApplication::setApplicationName(QStringLiteral("Quizmora"));
    QApplication::setApplicationVersion(QStringLiteral(QUIZMORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quizmora"));
    if (commandLine.bListScreens) {
        PrintScreens(stdout);
        return 0;
    }
    CRoomScreen roomScreen;
    QPointer<QScreen> consoleScreen;
    if (const int status = ChooseScreens(commandLine, roomScreen, consoleScreen); status >= 0)
        return status;
    roomScreen.SetView({commandLine.bFit, commandLine.bWrap});

    CSoundLocator soundLocator(
        CSoundLocator::InstalledRootBeside(QApplication::applicationDirPath().toStdString()));
    CGameNight night;
    if (commandLine.teamNames)
        night.SetTeamNames(*commandLine.teamNames);
    CSdlWavePlayer wavePlayer;
    // The end of a sound that the game waits for is told on the game's thread.
    wavePlayer.SetEndPoster([](IWavePlayer::EndListener onEnd) {
        QMetaObject::invokeMethod(qApp, std::move(onEnd), Qt::QueuedConnection);
    });
    CCuePlayer cuePlayer(
        wavePlayer, [] { return CRandomGenerator::Process().Next(); },
        [&soundLocator](std::string_view path) { return soundLocator.Locate(path); });
    CGameRoom room(night, cuePlayer, roomScreen);
    CGameApp app(room);
    app.SetConsoleScreen(consoleScreen);
    if (commandLine.bBuzzers)
        app.SetBuzzerPort(commandLine.buzzerPort.value_or(BuzzService::DEFAULT_PORT),
                          commandLine.buzzerPort.has_value());
    app.SetNightFolder(CNightStore::DefaultFolder());
    app.SetResumeAnswer(commandLine.resume);
    // A board folder's own Sounds/ follows the start folder's.
    app.SetQuestionFileListener([&soundLocator](const QString& path) {
        soundLocator.SetQuestionFolder(QFileInfo(path).absolutePath().toStdString());
    });
    // The device opens and the sounds are decoded while the host is still in
    // the chooser, so no cue waits for either; the fonts and the icon are
    // looked up then too.
    app.SetWarmUp([&wavePlayer, &soundLocator] {
        // The chooser takes the icon up when it is set.
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon32.png")));
        std::vector<std::string> soundPaths;
        for (const CueFile& file : AllCueFiles())
            soundPaths.push_back(soundLocator.Locate(file.path));
        wavePlayer.Prepare(std::move(soundPaths));
        ScreenFonts::WarmUp();
    });
    // Every screen's loop is left, as when the host ends the board, and no
    // sound starts on the way out.
    const CTerminationSignals endOnSignal([&cuePlayer] {
        cuePlayer.Mute();
        QCoreApplication::exit(0);
    });

    if (commandLine.questionFile)
        app.SetQuestionFile(QString::fromLocal8Bit(commandLine.questionFile->c_str()));
    const int status = app.InitInstance();

    cuePlayer.Mute();
    return status;
}
