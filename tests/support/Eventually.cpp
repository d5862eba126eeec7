#include "Eventually.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

namespace {

bool RunsQtEvents() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && application->thread() == QThread::currentThread();
}

// Lets the time pass. With a loop on this thread its events are processed
// at least once, and then every millisecond: a sleep between the rounds
// keeps the wait from spinning a core that the program under test needs.
void PassTime(int ms) {
    if (!RunsQtEvents()) {
        QThread::msleep(ms);
        return;
    }
    const QDeadlineTimer pause(ms);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!pause.hasExpired())
            QThread::msleep(1);
    } while (!pause.hasExpired());
}

} // namespace

testing::AssertionResult Eventually(const std::function<bool()>& condition, int timeoutMs,
                                    int pollMs) {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (condition())
            return testing::AssertionSuccess();
        if (deadline.hasExpired())
            return testing::AssertionFailure() << "still not so after " << timeoutMs << " ms";
        PassTime(std::min(pollMs, static_cast<int>(deadline.remainingTime())));
    }
}
