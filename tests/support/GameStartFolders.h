#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// The folders a tested or measured game starts with: a start folder that
// holds the sounds, as a host's would, and a home and a runtime folder of its
// own, so that no settings, sound server or bus of this machine take part.
class CGameStartFolders final {
public:
    CGameStartFolders()
        : m_bReady(m_start.isValid() && m_home.isValid() && m_runtime.isValid() &&
                   QFile::link(QStringLiteral(QUIZMORA_SOURCE_DIR "/Sounds"),
                               m_start.filePath(QStringLiteral("Sounds")))) {}

    // Whether all three folders are there and the sounds in the start folder.
    bool IsReady() const { return m_bReady; }
    QString Start() const { return m_start.path(); }
    QString Home() const { return m_home.path(); }
    QString Runtime() const { return m_runtime.path(); }
    static QString SampleBoard() {
        return QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");
    }

    QProcessEnvironment WithOwnHome(QProcessEnvironment environment) const {
        environment.insert(QStringLiteral("HOME"), m_home.path());
        // A night the game keeps stays in the test's own home.
        environment.remove(QStringLiteral("XDG_STATE_HOME"));
        return environment;
    }

    // Each measured run starts a night of its own: the game would otherwise
    // ask to go on with the one the run before left.
    static void ForgetKeptNights(const QProcessEnvironment& environment) {
        QDir(environment.value(QStringLiteral("HOME")) + QStringLiteral("/.local/state/quizmora"))
            .removeRecursively();
    }

    // No sound server and no bus: SDL finds no device unless one is named.
    QProcessEnvironment Quiet(const QProcessEnvironment& base) const {
        QProcessEnvironment environment = WithOwnHome(base);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        for (const char* name : {"PULSE_SERVER", "SDL_AUDIODRIVER", "DBUS_SESSION_BUS_ADDRESS"})
            environment.remove(QString::fromLatin1(name));
        return environment;
    }

private:
    QTemporaryDir m_start;
    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    bool m_bReady;
};
