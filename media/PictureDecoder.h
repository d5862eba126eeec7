#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstddef>
#include <optional>
#include <string>

// Pictures for clues, read through Qt's image readers: PNG, JPEG, GIF (its
// first frame) and WebP, told apart by their first bytes whatever the file's
// name says. Each is held at the size it is shown at, never at its own when
// that is larger. Safe to call from any thread, and meant for one other than
// the user interface's: it touches no widget.
namespace PictureDecoder {

// Past any camera's picture; a larger one is refused before it is decoded.
constexpr int LARGEST_SIDE = 16384;
constexpr std::size_t LARGEST_FILE = std::size_t{64} << 20;

enum class Format { Png, Jpeg, Gif, WebP };

// "PNG", "JPEG", "GIF", "WebP".
const char* FormatName(Format format);

// The format the bytes begin as, or nothing for any other.
std::optional<Format> FormatOf(const QByteArray& bytes);

struct Header {
    Format format = Format::Png;
    // As shown: a photograph turned by its orientation tag is as turned.
    QSize size;
};

struct HeaderResult {
    std::optional<Header> header;
    // Why there is none, in words for the host ("it is 20000x300 pixels, ...").
    std::string problem;
};

// The picture's format and size, read from its header alone: the cheap look
// that tells whether a picture is within the limits.
HeaderResult ReadHeader(const QByteArray& bytes);

struct Picture {
    // Null exactly when problem is set.
    QImage image;
    Header header;
    std::string problem;

    bool Decoded() const { return problem.empty(); }
};

// The size a picture of `size` is held at to be shown within `box`: scaled
// down to fit with its proportions kept, never up. An empty box keeps it.
QSize HeldSize(QSize size, QSize box);

// Decodes the bytes at HeldSize(their size, box), in the format Qt uses for
// painting fast; a picture over a limit is refused unread.
Picture Decode(const QByteArray& bytes, QSize box);

// The same for a plain file; a pipe or a device named as a picture is
// refused, and so is a file over LARGEST_FILE, before it is read.
Picture DecodeFile(const std::string& path, QSize box);

} // namespace PictureDecoder
