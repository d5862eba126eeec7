#pragma once

#include <QFont>

namespace ScreenFonts {

// The typefaces the screens were drawn for, each followed by a clear
// sans-serif that every set-up installs.
QFont BoardFont();  // 24 points
QFont ClueFont();   // 48 points
QFont ResultFont(); // 72 points

// Resolves the three fonts once, so that the first screen that draws text
// does not wait for the font lookup.
void WarmUp();

} // namespace ScreenFonts
