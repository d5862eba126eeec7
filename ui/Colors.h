#pragma once

#include <QColor>

// The two colours of every screen: a light blue ground and yellow text.
inline const QColor BACKGROUND_BLUE(100, 100, 255);
inline const QColor TEXT_YELLOW(255, 255, 0);
// The deeper blue of the board's cells, which their images are drawn in
// (tools/make_images).
inline const QColor CELL_BLUE(0, 0, 255);
