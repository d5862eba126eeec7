#pragma once

#include "GameScreens.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSize>
#include <QString>

// What the tests of the host's view on two screens share, on X11 and on
// Wayland alike: a laptop's screen for the host's console and a projector's
// for the room, what the console shows, and the last picture read of each
// screen, saved under a name for the one who reads a failure.
class CHostViewScreens {
protected:
    static inline const QSize LAPTOP_SIZE{1024, 768};
    static inline const QSize PROJECTOR_SIZE{1280, 1024};
    static inline const QString GAME_CLASS = QStringLiteral("quizmora");
    static inline const QString CONSOLE_TITLE = QStringLiteral("Quizmora - host's view");
    // The console's marker of the response: not yet shown, and shown.
    static inline const QColor HIDDEN_MARK{255, 176, 0};
    static inline const QColor SHOWN_MARK{0, 170, 60};

    // The room's screens as the projector shows them.
    static GameScreens Room() { return {PROJECTOR_SIZE.width(), PROJECTOR_SIZE.height()}; }
    static int Count(const QImage& image, const QColor& colour) {
        return CountColour(image, image.rect(), colour);
    }

    // The last pictures read of both screens into the folder E2E_SCREENSHOTS
    // names, as NAME-room.png and NAME-laptop.png; nothing without one.
    void SaveScreens(const QString& name) const {
        const QString folder = qEnvironmentVariable("E2E_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        m_lastRoom.save(folder + QStringLiteral("/%1-room.png").arg(name));
        m_lastLaptop.save(folder + QStringLiteral("/%1-laptop.png").arg(name));
    }

    QImage m_lastRoom;
    QImage m_lastLaptop;
};
