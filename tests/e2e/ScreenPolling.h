#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QThread>

#include <functional>

// Asks until the condition holds or the time is up; true when it held.
inline bool PollUntil(const std::function<bool()>& condition, int timeoutMs, int pollMs = 50) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(pollMs);
    }
    return true;
}

// Reads the screen until what it shows passes the test or the time is up;
// the last picture read is kept for the failure's message and screenshot.
inline bool PollScreen(const std::function<QImage()>& read,
                       const std::function<bool(const QImage&)>& test, int timeoutMs, QImage* last,
                       int pollMs = 50) {
    QElapsedTimer timer;
    timer.start();
    QImage image;
    bool bMet = false;
    while (!bMet) {
        image = read();
        bMet = !image.isNull() && test(image);
        if (bMet || timer.elapsed() > timeoutMs)
            break;
        QThread::msleep(pollMs);
    }
    if (last != nullptr)
        *last = image;
    return bMet;
}
