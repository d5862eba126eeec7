// Any bytes as a picture: decoding either fails with a reason or gives an
// image within the box asked for, and never crashes.
#include "FuzzRequire.h"
#include "PictureDecoder.h"

#include <QtGlobal>

#include <cstdint>

namespace {

// Qt's readers remark on every damaged file; the fuzzer needs none of it.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(&Quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QSize box(320, 240);
    const PictureDecoder::Picture picture = PictureDecoder::Decode(bytes, box);
    Require(picture.Decoded() != picture.image.isNull());
    Require(picture.Decoded() || !picture.problem.empty());
    if (picture.Decoded())
        Require(picture.image.width() <= box.width() && picture.image.height() <= box.height());
    return 0;
}
