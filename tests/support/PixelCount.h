#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// How many pixels of the area have exactly the colour (alpha aside).
inline int CountColour(const QImage& image, const QRect& area, const QColor& colour) {
    // Shared, not copied, when the image already has this format.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = colour.rgb() & 0xFFFFFF;
    const QRect inside = area.intersected(pixels.rect());
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += (line[x] & 0xFFFFFF) == wanted ? 1 : 0;
    }
    return count;
}
