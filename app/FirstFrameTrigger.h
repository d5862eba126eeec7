#pragma once

#include <QObject>

#include <functional>

// Runs an action a moment after the first window of the application has
// been put on the screen, so that work meant for idle time never holds
// that first frame back. Parented to the object the action needs, it never
// runs once that object is gone.
class CFirstFrameTrigger final : public QObject {
    Q_OBJECT

public:
    CFirstFrameTrigger(int delayMs, std::function<void()> action, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Arm();

    const int m_nDelayMs;
    std::function<void()> m_action;
    bool m_bArmed = false;
};
