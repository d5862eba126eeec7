#include "EditorPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace EditorPlacement {

namespace {

// What a window manager's frame and title bar may add around the window.
constexpr QSize FRAME_ALLOWANCE{16, 48};

} // namespace

void Show(QWidget& window) {
    const QRect available = window.screen()->availableGeometry();
    if (available.width() >= USUAL_SIZE.width() + FRAME_ALLOWANCE.width() &&
        available.height() >= USUAL_SIZE.height() + FRAME_ALLOWANCE.height()) {
        window.resize(USUAL_SIZE);
        window.show();
        return;
    }
    // The whole free area even unmaximised: with no window manager to
    // maximise it, the window still fills the screen.
    window.setGeometry(available);
    window.showMaximized();
}

QList<int> PaneWidths(int width) {
    const int preview = std::max(width * 2 / 5, std::min(READABLE_PREVIEW_WIDTH, width / 2));
    return {width - preview, preview};
}

} // namespace EditorPlacement
