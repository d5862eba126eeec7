#include "HeldKeys.h"

#include "GameNight.h"
#include "GameRoom.h"
#include "ScreenDlg.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

CHeldKeys::CHeldKeys(CGameRoom& room, QObject* parent) : QObject(parent), m_room(room) {
    connect(&room.Signals(), &CGameNightSignals::Changed, this, [this](const NightEvent& event) {
        if (event.kind == NightEvent::Kind::SoundWaitEnded ||
            event.kind == NightEvent::Kind::ClueClosed)
            ReleaseSoon();
    });
}

bool CHeldKeys::IsHolding() const {
    return m_room.Night().Clue().IsWaitingForSound();
}

bool CHeldKeys::Hold(const QKeyEvent& key) {
    // A key let through from the queue is acted on; one that comes behind
    // held keys waits its turn.
    if (m_bReleasing || (!IsHolding() && m_keys.empty()))
        return false;
    m_keys.push_back(std::make_unique<QKeyEvent>(
        key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
        key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count()));
    return true;
}

void CHeldKeys::ReleaseSoon() {
    if (m_keys.empty() || m_bReleaseDue)
        return;
    m_bReleaseDue = true;
    // From the event loop: a key that closes a screen lets its loop end
    // before the next key finds the screen that is up then.
    QTimer::singleShot(0, this, [this] {
        m_bReleaseDue = false;
        ReleaseNext();
    });
}

void CHeldKeys::ReleaseNext() {
    if (m_keys.empty() || IsHolding())
        return;
    const std::unique_ptr<QKeyEvent> key = std::move(m_keys.front());
    m_keys.pop_front();
    CScreenDlg* showing = m_room.Events().Showing();
    if (showing != nullptr && showing->window()->windowHandle() != nullptr) {
        m_bReleasing = true;
        QCoreApplication::sendEvent(showing->window()->windowHandle(), key.get());
        m_bReleasing = false;
    }
    ReleaseSoon();
}
