#include "ScreenMetrics.h"

#include "RoomScreen.h"

namespace ScreenMetrics {

QRect RoomScreenRect() {
    return CRoomScreen::Instance().Rect();
}

} // namespace ScreenMetrics
