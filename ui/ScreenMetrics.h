#pragma once

#include <QRect>

namespace ScreenMetrics {

// The room's screen in device-independent pixels (the primary screen unless
// the host chose another); every screen of the game covers it whole.
QRect RoomScreenRect();

} // namespace ScreenMetrics
