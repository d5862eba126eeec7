// What a round's pictures cost: decoding 16 clue and 16 response pictures of
// 4000x3000 at the size the room holds them at on a 1920x1080 screen, in
// time (one thread, and as many as the machine has), in memory held, and in
// the process's peak. Prints figures; asserts nothing. JPEG alone unless
// given --all-formats, which adds PNG and WebP.
#include "BenchFigures.h"
#include "PictureDecoder.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <string_view>
#include <thread>

namespace {

constexpr int PICTURES = 16;
const QSize PICTURE_SIZE(4000, 3000);
// The most either picture may be shown at on a 1920x1080 room: the clue's
// picture at most the whole screen, the response's at most its lower half.
const QSize CLUE_BOX(1920, 1080);
const QSize RESPONSE_BOX(1920, 540);

// A photograph's worth of detail: gradients, shapes and grain, so that each
// format compresses it as it would a real one.
QImage Photograph(int seed) {
    QImage image(PICTURE_SIZE, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, PICTURE_SIZE.height());
    sky.setColorAt(0, QColor::fromHsv((seed * 47) % 360, 120, 230));
    sky.setColorAt(1, QColor::fromHsv((seed * 47 + 120) % 360, 200, 90));
    painter.fillRect(image.rect(), sky);
    QRandomGenerator random(static_cast<quint32>(seed));
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), random.bounded(256), 200));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(random.bounded(4000), random.bounded(3000), random.bounded(40, 600),
                            random.bounded(40, 600));
    }
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = static_cast<int>(random.bounded(17)) - 8;
            const QRgb p = line[x];
            line[x] =
                qRgb(std::clamp(qRed(p) + grain, 0, 255), std::clamp(qGreen(p) + grain, 0, 255),
                     std::clamp(qBlue(p) + grain, 0, 255));
        }
    }
    return image;
}

QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    writer.write(image);
    return bytes;
}

long PeakKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Round {
    std::vector<QImage> held;
    double ms = 0;
    bool bAllDecoded = true;
};

// Decodes the round's 32 pictures on that many threads.
Round DecodeRound(const std::vector<QByteArray>& files, int threads) {
    Round round;
    round.held.resize(files.size() * 2);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> bAll{true};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < round.held.size(); i = next++) {
                const bool bClue = i < files.size();
                const auto picture = PictureDecoder::Decode(files[i % files.size()],
                                                            bClue ? CLUE_BOX : RESPONSE_BOX);
                if (!picture.Decoded())
                    bAll = false;
                round.held[i] = picture.image;
            }
        });
    for (std::thread& worker : workers)
        worker.join();
    round.ms = BenchFigures::Ms(std::chrono::steady_clock::now() - start);
    round.bAllDecoded = bAll;
    return round;
}

double HeldMib(const Round& round) {
    double bytes = 0;
    for (const QImage& image : round.held)
        bytes += static_cast<double>(image.sizeInBytes());
    return bytes / (1 << 20);
}

} // namespace

int main(int argc, char** argv) {
    // Photographs come as JPEG; PNG and WebP are measured when asked for.
    const bool bAllFormats = argc > 1 && std::string_view(argv[1]) == "--all-formats";
    std::vector<const char*> formats{"jpeg"};
    if (bAllFormats)
        formats.insert(formats.end(), {"png", "webp"});
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::printf("media_bench: a round of %d clue and %d response pictures of %dx%d, held for a "
                "%dx%d room (clue within %dx%d, response within %dx%d)\n",
                PICTURES, PICTURES, PICTURE_SIZE.width(), PICTURE_SIZE.height(), 1920, 1080,
                CLUE_BOX.width(), CLUE_BOX.height(), RESPONSE_BOX.width(), RESPONSE_BOX.height());
    std::vector<QImage> photographs;
    for (int i = 0; i < 4; ++i)
        photographs.push_back(Photograph(i));
    for (const char* format : formats) {
        std::vector<QByteArray> files;
        double fileMib = 0;
        for (int i = 0; i < PICTURES; ++i) {
            // Four photographs, each encoded once, shared by four clues.
            if (i < 4)
                files.push_back(Encode(photographs[static_cast<std::size_t>(i)], format));
            else
                files.push_back(files[static_cast<std::size_t>(i % 4)]);
            fileMib += static_cast<double>(files.back().size()) / (1 << 20);
        }
        const long peakBefore = PeakKib();
        const Round serial = DecodeRound(files, 1);
        const long peakSerial = PeakKib();
        const Round parallel = DecodeRound(files, cores);
        const long peakParallel = PeakKib();
        std::printf("%-5s files %.1f MiB: one thread %.0f ms (%.0f ms a picture), %d threads "
                    "%.0f ms; held %.1f MiB (%dx%d clue, %dx%d response); peak grew %.0f MiB on "
                    "one thread, %.0f MiB more on %d%s\n",
                    format, fileMib, serial.ms, serial.ms / (2 * PICTURES), cores, parallel.ms,
                    HeldMib(serial), serial.held.front().width(), serial.held.front().height(),
                    serial.held.back().width(), serial.held.back().height(),
                    (peakSerial - peakBefore) / 1024.0, (peakParallel - peakSerial) / 1024.0, cores,
                    serial.bAllDecoded && parallel.bAllDecoded ? "" : " (SOME FAILED TO DECODE)");
    }
    return 0;
}
