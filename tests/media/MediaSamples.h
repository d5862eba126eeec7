#pragma once

// Pictures and sounds made for tests at test time, by Qt's writers, a GIF
// writer of our own and libsndfile: no file is kept or fetched.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace MediaSamples {

// Left half red, right half blue: a picture's placement and its turning both
// show in its colours.
inline QImage TwoColours(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(220, 20, 20));
    QPainter painter(&image);
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()),
                     QColor(20, 20, 220));
    return image;
}

inline QByteArray Encode(const QImage& image, const char* format, int quality = 90) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// A JPEG whose Exif orientation tag says it is shown turned a quarter
// clockwise, as a phone held upright writes it.
inline QByteArray TurnedJpeg(const QImage& image) {
    QByteArray jpeg = Encode(image, "jpeg");
    // Big-endian TIFF with one entry: Orientation (0x0112), SHORT, 1, value 6.
    const QByteArray tiff("MM\x00\x2a\x00\x00\x00\x08"
                          "\x00\x01"
                          "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00"
                          "\x00\x00\x00\x00",
                          26);
    const QByteArray body = QByteArray("Exif\x00\x00", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    const int length = static_cast<int>(body.size()) + 2;
    segment.append(static_cast<char>(length >> 8));
    segment.append(static_cast<char>(length & 0xff));
    segment.append(body);
    // Right after the start of image.
    jpeg.insert(2, segment);
    return jpeg;
}

inline void PutLe16(QByteArray& bytes, int value) {
    bytes.append(static_cast<char>(value & 0xff));
    bytes.append(static_cast<char>((value >> 8) & 0xff));
}

// A GIF of one flat colour a frame (each frame a palette index). Its codes
// are 8 bits wide, a clear code before the table would grow to 9, so the
// data needs no bit packing.
inline QByteArray Gif(QSize size, const std::vector<QColor>& frames) {
    QByteArray gif("GIF89a");
    PutLe16(gif, size.width());
    PutLe16(gif, size.height());
    // A global table of 128 colours.
    gif.append(static_cast<char>(0x80 | 0x06));
    gif.append('\0');
    gif.append('\0');
    for (int i = 0; i < 128; ++i) {
        const QColor colour = i < static_cast<int>(frames.size()) ? frames[i] : QColor(Qt::black);
        gif.append(static_cast<char>(colour.red()));
        gif.append(static_cast<char>(colour.green()));
        gif.append(static_cast<char>(colour.blue()));
    }
    if (frames.size() > 1)
        gif.append(QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19));
    const int clear = 128;
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        // A tenth of a second a frame.
        gif.append(QByteArray("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8));
        gif.append('\x2c');
        PutLe16(gif, 0);
        PutLe16(gif, 0);
        PutLe16(gif, size.width());
        PutLe16(gif, size.height());
        gif.append('\0');
        gif.append('\x07');
        QByteArray codes;
        const int pixels = size.width() * size.height();
        for (int at = 0; at < pixels; ++at) {
            if (at % 100 == 0)
                codes.append(static_cast<char>(clear));
            codes.append(static_cast<char>(frame));
        }
        codes.append(static_cast<char>(clear + 1));
        for (int at = 0; at < codes.size(); at += 255) {
            const int length = std::min<int>(255, codes.size() - at);
            gif.append(static_cast<char>(length));
            gif.append(codes.mid(at, length));
        }
        gif.append('\0');
    }
    gif.append('\x3b');
    return gif;
}

// A 440 Hz tone of that many frames, in a libsndfile format; empty when
// libsndfile cannot write it.
inline std::string Tone(int sfFormat, int rate, int channels, long frames) {
    const std::string path = "/tmp/quizmora-tone-" + std::to_string(::getpid()) + "-" +
                             std::to_string(sfFormat) + "-" + std::to_string(rate);
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = sfFormat;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr)
        return {};
    std::vector<float> samples(static_cast<std::size_t>(frames) * channels);
    for (long i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(i) * channels + c] =
                0.5f * static_cast<float>(std::sin(2 * M_PI * 440.0 * i / rate));
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
    std::string bytes;
    if (FILE* in = std::fopen(path.c_str(), "rb")) {
        char chunk[65536];
        std::size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0)
            bytes.append(chunk, got);
        std::fclose(in);
    }
    std::remove(path.c_str());
    return bytes;
}

} // namespace MediaSamples
