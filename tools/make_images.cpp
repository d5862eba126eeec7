// Draws the board images and the icon into the folder given as argument:
// four 150 x 150 dollar cells, the blank played cell, the window icon in
// 32 x 32 and 16 x 16, and the desktop's icons in icons/quizmora-N.png. Text is drawn without
// antialiasing so the cells hold only their blue and yellow.
#include "Colors.h"
#include "ScreenLayout.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>

namespace {

using ScreenLayout::CELL_SIZE;

QFont BoldFontFitting(const QString& text, int width) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    for (int pixels = 80; pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

QImage Cell(const QString& text) {
    QImage image(CELL_SIZE, CELL_SIZE, QImage::Format_RGB32);
    image.fill(CELL_BLUE);
    if (!text.isEmpty()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(BoldFontFitting(text, 128));
        painter.setPen(TEXT_YELLOW);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
    }
    return image;
}

QImage Icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(CELL_BLUE);
    QPainter painter(&image);
    // A little board: yellow bars for the cells, a lighter band for the headers.
    const int cell = size / 4;
    painter.fillRect(0, 0, size, cell, BACKGROUND_BLUE);
    for (int column = 0; column < 3; ++column) {
        for (int row = 1; row < 4; ++row) {
            painter.fillRect(column * cell + cell / 4, row * cell + cell / 4, cell / 2 + 1,
                             cell / 2, TEXT_YELLOW);
        }
    }
    painter.fillRect(3 * cell, cell, cell, 3 * cell, BACKGROUND_BLUE);
    return image;
}

bool Save(const QImage& image, const QString& folder, const char* name) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The sizes the hicolor theme looks for, from menus to software centres.
bool SaveDesktopIcons(const QString& folder) {
    if (!QDir(folder).mkpath(QStringLiteral("icons")))
        return false;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QByteArray name = "icons/quizmora-" + QByteArray::number(size) + ".png";
        if (!Save(Icon(size), folder, name.constData()))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_images FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool bOk = SaveDesktopIcons(folder) &&
               Save(Cell(QStringLiteral("$100")), folder, "cell100.png") &&
               Save(Cell(QStringLiteral("$200")), folder, "cell200.png") &&
               Save(Cell(QStringLiteral("$300")), folder, "cell300.png") &&
               Save(Cell(QStringLiteral("$400")), folder, "cell400.png") &&
               Save(Cell(QString()), folder, "played.png") &&
               Save(Icon(32), folder, "icon32.png") && Save(Icon(16), folder, "icon16.png");
    return bOk ? 0 : 1;
}
