#pragma once

#include <QRect>

namespace ScreenMetrics {

// The primary screen in device-independent pixels; every screen of the game
// covers it whole.
QRect PrimaryScreenRect();

} // namespace ScreenMetrics
