/*
 * Finds the game's program and starts it with the board's path as its one argument. Launch settles
 * the program first, because the fallback for the working folder is looked up from where that
 * program lies.
 */
#include "PlayLauncher.h"

#include "SoundLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QString CPlayLauncher::GameProgram() {
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quizmora"));
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(QStringLiteral("quizmora"));
}

QString CPlayLauncher::InstalledDataFolder() {
    return QString::fromStdString(
        CSoundLocator::InstalledRootBeside(QCoreApplication::applicationDirPath().toStdString()));
}

bool CPlayLauncher::Launch(const QString& boardPath) {
    const QString program = GameProgram();
    if (program.isEmpty())
        return false;
    // The game takes its sounds from the folder it starts in, and any missing
    // there from its installed copy.
    QString folder = QDir::currentPath();
    // The editor's own current folder is kept when it has a Sounds entry.
    if (!QDir(folder).exists(QStringLiteral("Sounds"))) {
        folder = QString::fromStdString(
            CSoundLocator::InstalledRootBeside(QFileInfo(program).absolutePath().toStdString()));
    }
    // Started detached, the game lives on when the editor closes; true says only that the process
    // began.
    return QProcess::startDetached(program, {boardPath}, folder);
}
