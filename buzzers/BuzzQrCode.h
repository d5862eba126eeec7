#pragma once

#include <QImage>
#include <QString>

// The buzzers' address as a QR code (libqrencode), black on white with the
// quiet border readers need, each module `moduleSize` pixels square. A null
// image if the text cannot be encoded.
namespace BuzzQrCode {
QImage Make(const QString& text, int moduleSize);
}
