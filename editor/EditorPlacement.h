#pragma once

#include <QList>
#include <QSize>

class QWidget;

// Where the editor's window opens and how its two panes share it: the usual
// size where the screen has room for it, the screen's whole free area where
// it has not (a 1366x768 laptop, with its panel, or a desktop with no window
// manager), and a preview wide enough to read.
namespace EditorPlacement {

inline constexpr QSize USUAL_SIZE{1280, 800};
// About half of a 1024x768 screen: its clue text reads at that scale.
inline constexpr int READABLE_PREVIEW_WIDTH = 480;

// Shows the window within the free area of its screen.
void Show(QWidget& window);

// The widths of the form and of the preview in a splitter this wide.
QList<int> PaneWidths(int width);

} // namespace EditorPlacement
