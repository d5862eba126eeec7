#pragma once

#include <QString>
#include <QStringList>

class QScreen;

// The screens as the host names them on the command line: by the name the
// platform gives the output (RandR's "HDMI-1", Wayland's "HEADLESS-2") or
// by the place, from 1, in the list that --list-screens prints.
namespace ScreenChoice {

// The screen's name as the host gives it: the platform's, or where screens
// share one (two X screens are each "default") that name and the screen's
// number among them from 0, as X numbers its screens: "default.0",
// "default.1".
QString NameOf(const QScreen* screen);

// One line per screen: place, name, size, position, and "primary" for the
// primary one.
QStringList ListLines();

// The screen so named or numbered, or nullptr when none is.
QScreen* Find(const QString& nameOrPlace);

// The largest screen other than the one given (by area, the first in the
// list on a tie), or nullptr when there is no other.
QScreen* LargestOther(const QScreen* other);

} // namespace ScreenChoice
