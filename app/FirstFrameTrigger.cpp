#include "FirstFrameTrigger.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Where no window ever shows (a chooser that is no window), the action
// still runs, this much later.
constexpr int FALLBACK_DELAY_MS = 500;

} // namespace

CFirstFrameTrigger::CFirstFrameTrigger(int delayMs, std::function<void()> action, QObject* parent)
    : QObject(parent), m_nDelayMs(delayMs), m_action(std::move(action)) {
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(FALLBACK_DELAY_MS, this, &CFirstFrameTrigger::Arm);
}

bool CFirstFrameTrigger::eventFilter(QObject* watched, QEvent* event) {
    // A window is drawn while its first expose is handled.
    if (event->type() == QEvent::Expose && watched->isWindowType())
        QTimer::singleShot(0, this, &CFirstFrameTrigger::Arm);
    return false;
}

void CFirstFrameTrigger::Arm() {
    if (m_bArmed)
        return;
    m_bArmed = true;
    QCoreApplication::instance()->removeEventFilter(this);
    QTimer::singleShot(m_nDelayMs, this, [this] { m_action(); });
}
