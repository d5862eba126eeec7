#pragma once

#include "Eventually.h"

#include <QImage>

#include <functional>

// Reads the screen until what it shows passes the test or the time is up;
// the last picture read is kept for the failure's message and screenshot.
inline bool PollScreen(const std::function<QImage()>& read,
                       const std::function<bool(const QImage&)>& test, int timeoutMs, QImage* last,
                       int pollMs = 50) {
    QImage image;
    const bool bMet = static_cast<bool>(Eventually(
        [&] {
            image = read();
            return !image.isNull() && test(image);
        },
        timeoutMs, pollMs));
    if (last != nullptr)
        *last = image;
    return bMet;
}
