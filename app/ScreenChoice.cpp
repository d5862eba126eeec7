/*
 * Names, lists and finds the screens Qt reports. Each call reads the list afresh, so the
 * application object must exist, and a place holds only while the list stays as it is. ListLines
 * shows the names NameOf builds beside places from 1, and Find takes either back.
 */
#include "ScreenChoice.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace ScreenChoice {

namespace {

qint64 Area(const QScreen* screen) {
    const QRect rect = screen->geometry();
    // Widened before multiplying, so the product is not limited to int.
    return static_cast<qint64>(rect.width()) * rect.height();
}

} // namespace

QString NameOf(const QScreen* screen) {
    // With two screens called default, the second is met when among is 1, so before becomes 1;
    // among ends at 2 and the name is default.1.
    int among = 0;
    int before = 0;
    for (const QScreen* other : QGuiApplication::screens()) {
        if (other->name() != screen->name())
            continue;
        if (other == screen)
            before = among;
        ++among;
    }
    if (among < 2)
        return screen->name();
    return screen->name() + QLatin1Char('.') + QString::number(before);
}

QStringList ListLines() {
    QStringList lines;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (qsizetype place = 0; place < screens.size(); ++place) {
        const QScreen* screen = screens[place];
        const QRect rect = screen->geometry();
        QString line = QStringLiteral("%1 %2 %3x%4 +%5+%6")
                           .arg(place + 1)
                           .arg(NameOf(screen))
                           .arg(rect.width())
                           .arg(rect.height())
                           .arg(rect.x())
                           .arg(rect.y());
        if (screen == QGuiApplication::primaryScreen())
            line += QStringLiteral(" primary");
        lines << line;
    }
    return lines;
}

// Names are tried before places, so a screen named 2 wins over the second in the list.
QScreen* Find(const QString& nameOrPlace) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (NameOf(screen) == nameOrPlace)
            return screen;
    }
    // The platform's own name still serves: the first screen of that name.
    for (QScreen* screen : screens) {
        if (screen->name() == nameOrPlace)
            return screen;
    }
    const bool bDigits =
        !nameOrPlace.isEmpty() && std::all_of(nameOrPlace.begin(), nameOrPlace.end(),
                                              [](QChar c) { return c >= u'0' && c <= u'9'; });
    // A number too large for int becomes 0 and is turned away below.
    const int place = bDigits ? nameOrPlace.toInt() : 0;
    if (place < 1 || place > screens.size())
        return nullptr;
    return screens[place - 1];
}

QScreen* LargestOther(const QScreen* other) {
    QScreen* largest = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        // Strictly larger, so the first of equal screens stays.
        if (screen != other && (largest == nullptr || Area(screen) > Area(largest)))
            largest = screen;
    }
    return largest;
}

} // namespace ScreenChoice
