/*
 * Recognises a picture by its first bytes, checks its size from the header and decodes it through
 * QImageReader at the size it will be shown. ReadHeader and Decode both build a Reading over the
 * bytes and pass it to HeaderOf, which refuses empty, unknown, damaged and oversized pictures
 * before any pixels are decoded. Decode then works out the held size, lets the reader scale and
 * turn the picture, and converts it for painting. Failures come back as text in problem, not as
 * exceptions.
 */
#include "PictureDecoder.h"

#include "WholeFile.h"
#include "Wording.h"

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>

#include <algorithm>
#include <mutex>

namespace PictureDecoder {

namespace {

// The largest picture decoded whole before it is scaled: Qt's own limit
// (256 MiB) would refuse a PNG within ours.
constexpr int ALLOCATION_LIMIT_MIB = 1100;

// The limit belongs to the whole process, hence the single call. The largest picture allowed,
// 16384 by 16384 at 4 bytes a pixel, takes 1024 MiB, which fits under 1100.
void AllowLargestPicture() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (QImageReader::allocationLimit() < ALLOCATION_LIMIT_MIB)
            QImageReader::setAllocationLimit(ALLOCATION_LIMIT_MIB);
    });
}

// The length is checked first, so short input is simply no match: 4 bytes at offset 8 need at
// least 12.
bool StartsWith(const QByteArray& bytes, int at, const char* text, int size) {
    return bytes.size() >= at + size && bytes.mid(at, size) == QByteArray(text, size);
}

const char* ReaderFormat(Format format) {
    switch (format) {
    case Format::Png:
        return "png";
    case Format::Jpeg:
        return "jpeg";
    case Format::Gif:
        return "gif";
    case Format::WebP:
        return "webp";
    }
    return "png";
}

bool TurnsSideways(QImageIOHandler::Transformations transformation) {
    // Qt's 270 degree turn and the mirrored quarter turns contain the 90 degree bit too, so this
    // one test finds every case where width and height swap.
    return (transformation & QImageIOHandler::TransformationRotate90) != 0;
}

std::string SizeText(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// A reader of exactly the format the bytes begin as, so that no other of
// Qt's readers ever sees them.
struct Reading {
    // The order of these members matters: the buffer points at bytes and the reader at the buffer,
    // so each is built after what it uses and destroyed before it.
    QByteArray bytes;
    QBuffer buffer;
    QImageReader reader;
    std::optional<Format> format;

    explicit Reading(const QByteArray& source) : bytes(source), buffer(&bytes) {
        AllowLargestPicture();
        format = FormatOf(bytes);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        reader.setDecideFormatFromContent(false);
        if (format)
            reader.setFormat(ReaderFormat(*format));
        // Applies the orientation tag when the picture is read; size() still reports the stored,
        // unturned size.
        reader.setAutoTransform(true);
    }
};

// The order of the checks matters: the reader is asked for a size only once the format is known.
HeaderResult HeaderOf(Reading& reading) {
    HeaderResult result;
    if (reading.bytes.isEmpty()) {
        result.problem = "the file is empty";
        return result;
    }
    if (!reading.format) {
        result.problem = "it is no picture Quizmora shows: give PNG, JPEG, GIF or WebP";
        return result;
    }
    const char* name = FormatName(*reading.format);
    QSize size = reading.reader.size();
    if (!size.isValid() || size.isEmpty()) {
        result.problem = std::string("it begins as a ") + name + " picture but is damaged";
        return result;
    }
    // Both sides have the same limit, so it can be checked before the sides are swapped.
    if (size.width() > LARGEST_SIDE || size.height() > LARGEST_SIDE) {
        result.problem = "it is " + SizeText(size) + " pixels, over the " +
                         std::to_string(LARGEST_SIDE) + " a side a picture may have";
        return result;
    }
    if (TurnsSideways(reading.reader.transformation()))
        size.transpose();
    // The size is as shown: a photograph stored as 4000x3000 with a quarter turn is given as
    // 3000x4000.
    result.header = Header{*reading.format, size};
    return result;
}

} // namespace

const char* FormatName(Format format) {
    switch (format) {
    case Format::Png:
        return "PNG";
    case Format::Jpeg:
        return "JPEG";
    case Format::Gif:
        return "GIF";
    case Format::WebP:
        return "WebP";
    }
    return "PNG";
}

std::optional<Format> FormatOf(const QByteArray& bytes) {
    if (StartsWith(bytes, 0, "\x89PNG\r\n\x1a\n", 8))
        return Format::Png;
    if (StartsWith(bytes, 0, "\xff\xd8\xff", 3))
        return Format::Jpeg;
    if (StartsWith(bytes, 0, "GIF87a", 6) || StartsWith(bytes, 0, "GIF89a", 6))
        return Format::Gif;
    // Bytes 4 to 7 hold the RIFF length, which varies and is skipped. RIFF alone is not enough,
    // since WAV files begin with it too.
    if (StartsWith(bytes, 0, "RIFF", 4) && StartsWith(bytes, 8, "WEBP", 4))
        return Format::WebP;
    return std::nullopt;
}

HeaderResult ReadHeader(const QByteArray& bytes) {
    Reading reading(bytes);
    return HeaderOf(reading);
}

QSize HeldSize(QSize size, QSize box) {
    if (box.isEmpty() || (size.width() <= box.width() && size.height() <= box.height()))
        return size;
    // 4000x3000 in a box of 800x800 becomes 800x600. 10000x10 in 100x100 would become 100x0, an
    // empty size, which the next step makes 100x1.
    QSize held = size.scaled(box, Qt::KeepAspectRatio);
    // A sliver of a picture keeps at least one pixel across.
    return held.expandedTo(QSize(1, 1));
}

Picture Decode(const QByteArray& bytes, QSize box) {
    Picture picture;
    if (static_cast<std::size_t>(bytes.size()) > LARGEST_FILE) {
        picture.problem = "the file is over " + Wording::MebibytesOf(LARGEST_FILE) +
                          ", more than any picture needs";
        return picture;
    }
    Reading reading(bytes);
    const HeaderResult header = HeaderOf(reading);
    if (!header.header) {
        picture.problem = header.problem;
        return picture;
    }
    picture.header = *header.header;
    // For the 4000x3000 photograph with a quarter turn and a box of 800x800, the header says
    // 3000x4000 and the held size is 600x800. The reader must be given 800x600, which it then
    // turns.
    QSize held = HeldSize(header.header->size, box);
    // The reader scales before it turns the picture.
    if (TurnsSideways(reading.reader.transformation()))
        held.transpose();
    if (held != reading.reader.size())
        reading.reader.setScaledSize(held);
    QImage image;
    // A good header does not promise good pixels, so damage further on shows up only here.
    if (!reading.reader.read(&image) || image.isNull()) {
        picture.problem = std::string("the ") + FormatName(header.header->format) +
                          " picture is damaged: " + reading.reader.errorString().toStdString();
        return picture;
    }
    // Converted once here, so that painting need not convert the picture each time it is drawn.
    const QImage::Format fast =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != fast)
        image = image.convertToFormat(fast);
    picture.image = std::move(image);
    return picture;
}

Picture DecodeFile(const std::string& path, QSize box) {
    Picture picture;
    const WholeFile file = ReadWholeFile(path, LARGEST_FILE);
    if (!file.Opened()) {
        picture.problem = "cannot open: " + file.openReason;
        return picture;
    }
    if (!file.readError.empty()) {
        picture.problem = "cannot read: " + file.readError;
        return picture;
    }
    // The read was bounded by the limit, so a longer file must be refused here, not decoded from a
    // part of its bytes.
    if (file.bLonger) {
        picture.problem = "the file is over " + Wording::MebibytesOf(LARGEST_FILE) +
                          ", more than any picture needs";
        return picture;
    }
    return Decode(QByteArray::fromStdString(file.bytes), box);
}

} // namespace PictureDecoder
