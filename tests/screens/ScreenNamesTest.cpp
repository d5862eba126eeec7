// Two screens of one name, as two X screens are each "default": the list
// names them apart, and --screen finds each by that name.
#include "ScreenChoice.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

namespace {

TEST(ScreenNames, ScreensOfOneNameAreNamedApartByTheirNumber) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ASSERT_EQ(screens[0]->name(), screens[1]->name());
    // Qt's offscreen platform gives screens of one name one geometry, so
    // only the places and names are compared here.
    QStringList named;
    for (const QString& line : ScreenChoice::ListLines())
        named << line.section(QLatin1Char(' '), 0, 1);
    EXPECT_EQ(named, (QStringList{"1 default.0", "2 default.1"}));
    EXPECT_EQ(ScreenChoice::Find(QStringLiteral("default.0")), screens[0]);
    EXPECT_EQ(ScreenChoice::Find(QStringLiteral("default.1")), screens[1]);
    EXPECT_EQ(ScreenChoice::Find(QStringLiteral("2")), screens[1]);
    EXPECT_EQ(ScreenChoice::Find(QStringLiteral("default.2")), nullptr);
    // The shared name itself is the first of them, as it always was.
    EXPECT_EQ(ScreenChoice::Find(QStringLiteral("default")), screens[0]);
}

} // namespace
