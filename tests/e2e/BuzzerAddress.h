#pragma once

#include "Eventually.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

// Where the phones reach a game with buzzers, as its first line on stdout
// says: "buzzers: http://192.168.1.20:41231/2b3c4d5e6f7gh".
struct BuzzerAddress {
    QString host;
    QString port;
    QString code;

    bool IsValid() const { return !port.isEmpty(); }
    // The phones' page, reached on loopback.
    QUrl Page() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(port, code)); }
    QUrl Channel() const {
        return QUrl(QStringLiteral("ws://127.0.0.1:%1/%2/channel").arg(port, code));
    }

    // Reads the game's first line, unless the game ends first; the test
    // fails when no line of that form comes in time.
    static BuzzerAddress ReadFrom(QProcess& game, int timeoutMs = 15000) {
        QString output;
        const bool bLine = static_cast<bool>(Eventually(
            [&] {
                output += QString::fromUtf8(game.readAllStandardOutput());
                return output.contains('\n') || game.state() == QProcess::NotRunning;
            },
            timeoutMs));
        EXPECT_TRUE(bLine && output.contains('\n')) << "no address line: " << output.toStdString();
        const QString line = output.section('\n', 0, 0);
        const QRegularExpressionMatch match =
            QRegularExpression("^buzzers: http://([0-9.]+):([0-9]+)/([2-9a-hjkmnp-z]{13})$")
                .match(line);
        EXPECT_TRUE(match.hasMatch()) << line.toStdString();
        if (!match.hasMatch())
            return {};
        return {match.captured(1), match.captured(2), match.captured(3)};
    }
};
