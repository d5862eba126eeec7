#include "CuePlayer.h"
#include "GameApp.h"
#include "RandomGenerator.h"
#include "SdlWavePlayer.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    // The game takes no arguments: the toolkit is not shown any either.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication application(toolkitArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizmora"));
    QApplication::setDesktopFileName(QStringLiteral("quizmora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon32.png")));

    CSdlWavePlayer wavePlayer;
    CCuePlayer cuePlayer(wavePlayer, [] { return CRandomGenerator::Process().Next(); });
    SetCuePlayer(&cuePlayer);

    theApp.InitInstance();

    SetCuePlayer(nullptr);
    return 0;
}
