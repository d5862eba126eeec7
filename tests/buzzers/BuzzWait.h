#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

// Runs this thread's events until the condition holds; false if it has not
// within the time, so the test fails rather than passing by luck.
template <typename Condition> bool WaitUntil(Condition condition, int timeoutMs = 10000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
