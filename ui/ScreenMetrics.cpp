#include "ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace ScreenMetrics {

QRect PrimaryScreenRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace ScreenMetrics
