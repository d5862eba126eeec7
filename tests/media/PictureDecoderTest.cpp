/*
 * Checks that pictures are recognised by their bytes, fitted to a box and turned as their tags
 * say, and that unusable ones are refused with a reason. Samples are made in memory, red on the
 * left and blue on the right or of one colour, so a few pixels tell whether the image came out
 * whole and the right way round. Two tables drive Decode, one of pictures it accepts and one of
 * those it refuses. Single tests then cover files on disk, the header alone, the size arithmetic
 * and decoding on several threads.
 */
#include "PictureDecoder.h"

#include "MediaSamples.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QColor>

#include <functional>
#include <thread>

namespace {

using PictureDecoder::Format;

// The bounds are wide because JPEG, WebP and scaling all shift the drawn (220, 20, 20) a little. A
// pixel on the seam between red and blue may pass neither test, so the samples are taken well away
// from it.
bool IsRed(QRgb pixel) {
    return qRed(pixel) > 150 && qBlue(pixel) < 90 && qGreen(pixel) < 90;
}
bool IsBlue(QRgb pixel) {
    return qBlue(pixel) > 150 && qRed(pixel) < 90 && qGreen(pixel) < 90;
}

// Four to three, so a box of 200x200 gives 200x150.
QByteArray Landscape(const char* format) {
    return MediaSamples::Encode(MediaSamples::TwoColours(QSize(400, 300)), format);
}

// A picture to accept. Its bytes are made by a function, so encoding happens in the test that uses
// them.
struct DecodedCase {
    const char* name;
    std::function<QByteArray()> bytes;
    // An empty QSize means no box: the picture keeps its own size.
    QSize box;
    Format format;
    // The picture's own size, and the size it is held at.
    QSize size;
    // Differs from size only where the box is smaller than the picture.
    QSize held;
    // Left red and right blue, or one colour throughout.
    bool bTwoColours;
};

class Decoded : public testing::TestWithParam<DecodedCase> {};

TEST_P(Decoded, IsHeldAtTheSizeAskedForInItsColours) {
    const DecodedCase& c = GetParam();
    const PictureDecoder::Picture picture = PictureDecoder::Decode(c.bytes(), c.box);
    ASSERT_TRUE(picture.Decoded()) << picture.problem;
    EXPECT_EQ(picture.header.format, c.format);
    EXPECT_EQ(picture.header.size, c.size);
    EXPECT_EQ(picture.image.size(), c.held);
    const QImage& image = picture.image;
    // Sampled at half height and an eighth of the width in from the side. Integer division keeps
    // this inside even the 1x1 picture, where both come to 0.
    const int y = image.height() / 2;
    EXPECT_TRUE(IsRed(image.pixel(image.width() / 8, y)));
    if (c.bTwoColours)
        EXPECT_TRUE(IsBlue(image.pixel(image.width() - 1 - image.width() / 8, y)));
    else
        EXPECT_TRUE(IsRed(image.pixel(image.width() - 1, y)));
    // Painted without conversion.
    EXPECT_TRUE(image.format() == QImage::Format_RGB32 ||
                image.format() == QImage::Format_ARGB32_Premultiplied);
}

// Held sizes are rounded down: 30x4000 in a height of 1000 is a quarter, 7.5, held as 7. The JPEG
// of 400x300 in a box of 1920x1080 stays as it is, since pictures are not enlarged.
INSTANTIATE_TEST_SUITE_P(
    Pictures, Decoded,
    testing::Values(
        DecodedCase{"PngLandscape", [] { return Landscape("png"); }, QSize(200, 200), Format::Png,
                    QSize(400, 300), QSize(200, 150), true},
        DecodedCase{"JpegLandscape", [] { return Landscape("jpeg"); }, QSize(1920, 1080),
                    Format::Jpeg, QSize(400, 300), QSize(400, 300), true},
        DecodedCase{"WebpLandscape", [] { return Landscape("webp"); }, QSize(100, 100),
                    Format::WebP, QSize(400, 300), QSize(100, 75), true},
        DecodedCase{
            "JpegPortrait",
            [] { return MediaSamples::Encode(MediaSamples::TwoColours(QSize(300, 600)), "jpeg"); },
            QSize(400, 200), Format::Jpeg, QSize(300, 600), QSize(100, 200), true},
        DecodedCase{
            "PngPortraitInAWideBox",
            [] { return MediaSamples::Encode(MediaSamples::TwoColours(QSize(30, 4000)), "png"); },
            QSize(1920, 1000), Format::Png, QSize(30, 4000), QSize(7, 1000), true},
        DecodedCase{"TinyPngIsNeverEnlarged",
                    [] {
                        // The smallest picture there is, in a box far larger: it must stay one
                        // pixel.
                        QImage one(1, 1, QImage::Format_RGB32);
                        one.fill(QColor(220, 20, 20));
                        return MediaSamples::Encode(one, "png");
                    },
                    QSize(1920, 1080), Format::Png, QSize(1, 1), QSize(1, 1), false},
        DecodedCase{"AnimatedGifFirstFrame",
                    [] {
                        // Only the first frame is red, so a later frame, or a blend of them, would
                        // fail the colour test.
                        return MediaSamples::Gif(
                            QSize(40, 20),
                            {QColor(220, 20, 20), QColor(20, 220, 20), QColor(20, 20, 220)});
                    },
                    QSize(20, 20), Format::Gif, QSize(40, 20), QSize(20, 10), false},
        DecodedCase{"WebpWithAlpha",
                    [] {
                        // The format has an alpha channel but the fill is opaque, so the red reads
                        // the same after premultiplying.
                        QImage image(64, 32, QImage::Format_ARGB32);
                        image.fill(QColor(220, 20, 20, 255));
                        return MediaSamples::Encode(image, "webp", 100);
                    },
                    QSize(), Format::WebP, QSize(64, 32), QSize(64, 32), false},
        DecodedCase{"LargestSideAllowed",
                    [] {
                        // Exactly the largest side is still allowed. Scaled to 1920 wide, the
                        // height of 2 would be 0.23, and is held at 1 so that the image does not
                        // vanish.
                        QImage strip(PictureDecoder::LARGEST_SIDE, 2, QImage::Format_RGB32);
                        strip.fill(QColor(220, 20, 20));
                        return MediaSamples::Encode(strip, "png");
                    },
                    QSize(1920, 1080), Format::Png, QSize(PictureDecoder::LARGEST_SIDE, 2),
                    QSize(1920, 1), false}),
    [](const testing::TestParamInfo<DecodedCase>& info) { return std::string(info.param.name); });

// A picture to refuse, with a fragment of the reason expected.
struct RefusedCase {
    const char* name;
    std::function<QByteArray()> bytes;
    const char* problem;
};

class Refused : public testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, SaysWhy) {
    const RefusedCase& c = GetParam();
    const PictureDecoder::Picture picture = PictureDecoder::Decode(c.bytes(), QSize(800, 600));
    EXPECT_FALSE(picture.Decoded());
    // A picture that breaks off midway must not leave a partly decoded image behind.
    EXPECT_TRUE(picture.image.isNull());
    EXPECT_NE(picture.problem.find(c.problem), std::string::npos) << picture.problem;
}

// Half the bytes leave the header whole, so the picture is recognised and fails only when its
// pixels are read.
QByteArray Truncated(QByteArray bytes) {
    return bytes.left(bytes.size() / 2);
}

// The BMP and TIFF are sound pictures, refused for their format alone. The TIFF case needs Qt's
// TIFF plugin: without it Encode gives no bytes, and the message would be the one for an empty
// file.
INSTANTIATE_TEST_SUITE_P(
    Pictures, Refused,
    testing::Values(
        RefusedCase{"Empty", [] { return QByteArray(); }, "the file is empty"},
        RefusedCase{"Text", [] { return QByteArray("Quizmora night\nround a.qzm\n"); },
                    "give PNG, JPEG, GIF or WebP"},
        RefusedCase{"Bmp", [] { return Landscape("bmp"); }, "give PNG, JPEG, GIF or WebP"},
        RefusedCase{"Tiff", [] { return Landscape("tiff"); }, "give PNG, JPEG, GIF or WebP"},
        RefusedCase{"TruncatedPng", [] { return Truncated(Landscape("png")); }, "damaged"},
        RefusedCase{"HeaderOnlyJpeg", [] { return Landscape("jpeg").left(20); }, "damaged"},
        RefusedCase{"TruncatedGif",
                    [] { return MediaSamples::Gif(QSize(40, 20), {QColor(Qt::red)}).left(12); },
                    "damaged"},
        RefusedCase{"TruncatedWebp", [] { return Truncated(Landscape("webp")); }, "damaged"},
        RefusedCase{"WiderThanAnyPicture",
                    [] {
                        // One pixel over the largest side. With a height of 1 the picture is tiny
                        // in all, so it is the side that is limited here and not the area.
                        QImage strip(PictureDecoder::LARGEST_SIDE + 1, 1, QImage::Format_RGB32);
                        strip.fill(Qt::red);
                        return MediaSamples::Encode(strip, "png");
                    },
                    "16385x1 pixels, over the 16384 a side"},
        RefusedCase{"GifClaimingHugeSize",
                    [] {
                        // Bytes 6 to 9, after the six of the signature, are the screen's width and
                        // height, low byte first: they now claim 65535x65535, while the frame
                        // still says 40x20.
                        QByteArray gif = MediaSamples::Gif(QSize(40, 20), {QColor(Qt::red)});
                        gif[6] = '\xff';
                        gif[7] = '\xff';
                        gif[8] = '\xff';
                        gif[9] = '\xff';
                        return gif;
                    },
                    // Qt reads the frame's size first, then refuses the screen's.
                    "damaged"},
        RefusedCase{"OverTheFileLimit",
                    [] {
                        QByteArray bytes = Landscape("png");
                        // Grown to one byte over the limit. It still begins as a good PNG, so only
                        // its length can be the reason; what the added bytes hold does not matter.
                        bytes.resize(static_cast<qsizetype>(PictureDecoder::LARGEST_FILE) + 1);
                        return bytes;
                    },
                    "over 64 MiB"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(PictureFile, IsReadByItsBytesWhateverItsName) {
    CTempDir folder;
    // JPEG bytes under a .png name: the bytes win.
    const auto path = folder.WriteFile("painting.png", Landscape("jpeg").toStdString());
    const auto picture = PictureDecoder::DecodeFile(path.string(), QSize(200, 200));
    ASSERT_TRUE(picture.Decoded()) << picture.problem;
    EXPECT_EQ(picture.header.format, Format::Jpeg);
    EXPECT_EQ(picture.image.size(), QSize(200, 150));
}

TEST(PictureFile, MissingOrFolderOrPipeIsSaidAndNeverWaitedFor) {
    CTempDir folder;
    EXPECT_NE(PictureDecoder::DecodeFile((folder.Path() / "gone.png").string(), QSize())
                  .problem.find("cannot open"),
              std::string::npos);
    EXPECT_NE(
        PictureDecoder::DecodeFile(folder.Path().string(), QSize()).problem.find("cannot open"),
        std::string::npos);
    const auto pipe = folder.Path() / "pipe.png";
    // Without a writer, a blocking open of this pipe would never return, so the test would hang
    // rather than fail.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_NE(PictureDecoder::DecodeFile(pipe.string(), QSize()).problem.find("cannot open"),
              std::string::npos);
}

// A phone's upright photograph is stored on its side with a tag that turns
// it: it is held, and fitted to its box, as turned.
TEST(PictureDecoding, AnUprightPhotographIsTurnedAsItsTagSays) {
    // Stored as 400x300, with a tag that asks for a quarter turn.
    const QByteArray jpeg = MediaSamples::TurnedJpeg(MediaSamples::TwoColours(QSize(400, 300)));
    const auto header = PictureDecoder::ReadHeader(jpeg);
    ASSERT_TRUE(header.header) << header.problem;
    // The header already gives the turned size, so a caller can lay the picture out before
    // decoding it.
    EXPECT_EQ(header.header->size, QSize(300, 400));
    const PictureDecoder::Picture picture = PictureDecoder::Decode(jpeg, QSize(400, 200));
    ASSERT_TRUE(picture.Decoded()) << picture.problem;
    // 300x400 into 400x200 is halved. Fitted before turning, the stored 400x300 would have come to
    // 266x200 and then been turned out of its box.
    EXPECT_EQ(picture.image.size(), QSize(150, 200));
    // Turned clockwise, the left half (red) is on top.
    EXPECT_TRUE(IsRed(picture.image.pixel(75, 20)));
    // The seam now lies across the middle, at row 100; rows 20 and 180 are well clear of it.
    EXPECT_TRUE(IsBlue(picture.image.pixel(75, 180)));
}

TEST(PictureHeader, IsReadWithoutDecoding) {
    const auto header = PictureDecoder::ReadHeader(Landscape("webp"));
    ASSERT_TRUE(header.header) << header.problem;
    EXPECT_EQ(header.header->format, Format::WebP);
    EXPECT_EQ(header.header->size, QSize(400, 300));
}

TEST(HeldSize, ScalesDownToFitAndNeverUp) {
    // The tighter side decides: 700 / 3000 is less than 1920 / 4000, and 4000 * 700 / 3000 is
    // 933.3.
    EXPECT_EQ(PictureDecoder::HeldSize(QSize(4000, 3000), QSize(1920, 700)), QSize(933, 700));
    EXPECT_EQ(PictureDecoder::HeldSize(QSize(300, 200), QSize(1920, 700)), QSize(300, 200));
    // The height would be far below one pixel, and is kept at 1.
    EXPECT_EQ(PictureDecoder::HeldSize(QSize(16384, 1), QSize(100, 100)), QSize(100, 1));
    EXPECT_EQ(PictureDecoder::HeldSize(QSize(4000, 3000), QSize()), QSize(4000, 3000));
}

// Rounds are decoded on threads of their own.
TEST(PictureDecoding, RunsOnSeveralThreadsAtOnce) {
    // Made once, before the threads start, and only read by them.
    const QByteArray png = Landscape("png");
    const QByteArray jpeg = Landscape("jpeg");
    const QByteArray webp = Landscape("webp");
    std::vector<std::thread> threads;
    // Sized beforehand, with an element for each thread, so no lock is needed. It must not become
    // a vector of bool, whose elements share bytes.
    std::vector<int> decoded(6, 0);
    // Each thread takes its own copy of i, as the loop goes on changing it; the rest is shared by
    // reference. With i % 3 each format is decoded by two threads at the same time.
    for (int i = 0; i < 6; ++i)
        threads.emplace_back([&, i] {
            const QByteArray& bytes = i % 3 == 0 ? png : i % 3 == 1 ? jpeg : webp;
            for (int round = 0; round < 10; ++round)
                decoded[i] += PictureDecoder::Decode(bytes, QSize(100, 100)).Decoded() ? 1 : 0;
        });
    // The counts may be read only after every thread has ended, and the threads must be joined
    // before they are destroyed.
    for (std::thread& thread : threads)
        thread.join();
    for (int count : decoded)
        EXPECT_EQ(count, 10);
}

} // namespace
