#include "BuzzQrCode.h"

#include <qrencode.h>

#include <QPainter>

namespace {

// Modules of white around the code, as the standard asks.
constexpr int QUIET_MODULES = 4;

} // namespace

QImage BuzzQrCode::Make(const QString& text, int moduleSize) {
    const QByteArray bytes = text.toUtf8();
    QRcode* code = QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M);
    if (code == nullptr)
        return {};
    const int side = (code->width + 2 * QUIET_MODULES) * moduleSize;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of each module's byte says dark.
            if (code->data[y * code->width + x] & 1)
                painter.fillRect((x + QUIET_MODULES) * moduleSize, (y + QUIET_MODULES) * moduleSize,
                                 moduleSize, moduleSize, Qt::black);
        }
    }
    painter.end();
    QRcode_free(code);
    return image;
}
