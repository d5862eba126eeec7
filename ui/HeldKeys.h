#pragma once

#include <QKeyEvent>
#include <QObject>

#include <deque>
#include <memory>

class CGameRoom;

// Keys meant for the room while a sound that the clue waits for plays: they
// are held back, from the room's keyboard and the console's alike, and
// acted on in the order they came once the sound has ended, each reaching
// the room's screen that is up by then. Nothing is held otherwise.
class CHeldKeys final : public QObject {
    Q_OBJECT

public:
    explicit CHeldKeys(CGameRoom& room, QObject* parent = nullptr);

    // True when the key is to wait: it has been taken and kept.
    bool Hold(const QKeyEvent& key);
    bool IsHolding() const;
    std::size_t Count() const { return m_keys.size(); }

private:
    void ReleaseNext();
    void ReleaseSoon();

    CGameRoom& m_room;
    std::deque<std::unique_ptr<QKeyEvent>> m_keys;
    bool m_bReleasing = false;
    bool m_bReleaseDue = false;
};
