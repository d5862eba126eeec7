#pragma once

#include "RoomView.h"
#include "ScreenLayout.h"

#include <QRect>

namespace ScreenMetrics {

// The room's screen in device-independent pixels (the primary screen unless
// the host chose another); every screen of the game covers it whole.
QRect RoomScreenRect();
// Where the boxes of the screens' layout land on it.
ScreenLayout::Frame RoomFrame();
const RoomView& RoomViewNow();

} // namespace ScreenMetrics
