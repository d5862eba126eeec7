#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <utility>

// Listens to a game's sound output, the file SDL's disk driver writes in
// real time, from the point it has reached when the listener is made, or
// from its start: silence there is zero bytes.
class CSoundListener final {
public:
    enum class From { Now, Start };

    explicit CSoundListener(QString path, From from = From::Now) : m_path(std::move(path)) {
        QFile file(m_path);
        m_offset = from == From::Now && file.exists() ? file.size() : 0;
        m_sinceSound.start();
    }

    // Something other than silence came out since the listener was made.
    bool Heard() {
        Listen();
        return m_bHeard;
    }

    // Nothing but silence came out for the last quietMs.
    bool QuietFor(int quietMs) {
        Listen();
        return m_sinceSound.elapsed() >= quietMs;
    }

private:
    void Listen() {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(m_offset))
            return;
        const QByteArray added = file.readAll();
        m_offset += added.size();
        if (std::any_of(added.begin(), added.end(), [](char byte) { return byte != '\0'; })) {
            m_bHeard = true;
            m_sinceSound.restart();
        }
    }

    QString m_path;
    qint64 m_offset = 0;
    bool m_bHeard = false;
    QElapsedTimer m_sinceSound;
};
