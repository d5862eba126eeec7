/*
 * Passes each question on to the one CRoomScreen instance, so the answers follow its current
 * state.
 */
#include "ScreenMetrics.h"

#include "RoomScreen.h"

namespace ScreenMetrics {

QRect RoomScreenRect() {
    return CRoomScreen::Instance().Rect();
}

ScreenLayout::Frame RoomFrame() {
    return CRoomScreen::Instance().Frame();
}

const RoomView& RoomViewNow() {
    return CRoomScreen::Instance().View();
}

} // namespace ScreenMetrics
