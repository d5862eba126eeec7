#include "HostSheet.h"

#include "DisplayText.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <algorithm>

namespace {

constexpr int TEAM_COUNT = 4;
constexpr int SCORE_ROWS = 16;
constexpr double MARGIN_MM = 15;
// Where the clue starts, after the tick box and the value.
constexpr double TEXT_LEFT_MM = 28;
// Points, for a sheet held at arm's length in a dim room.
constexpr double HEADER_POINTS = 10;
constexpr double CATEGORY_POINTS = 20;
constexpr double TEXT_POINTS = 14;
const QString FONT_FAMILY = QStringLiteral("DejaVu Sans");
const QColor QUIET_GREY(96, 96, 96);

QFont SheetFont(double points, bool bBold = false, bool bItalic = false) {
    QFont font(FONT_FAMILY);
    font.setPointSizeF(points);
    font.setBold(bBold);
    font.setItalic(bItalic);
    // Ligatures would turn "fl" into one glyph that a search of the PDF, or
    // a copy from it, no longer finds.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QTextOption Wrapping(Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

} // namespace

// Where the next block goes, in the device's pixels inside the margins.
struct CHostSheet::Cursor {
    QPagedPaintDevice* device;
    QRectF area;
    double mm;
    double y = 0;
    int page = 1;

    double Left(double fromMm) const { return area.left() + fromMm * mm; }
    bool Fits(double height) const { return y + height <= area.bottom(); }
};

CHostSheet::CHostSheet(const BoardText& board, QString fileName, QDate made)
    : m_board(board), m_strFileName(std::move(fileName)), m_made(made) {}

QByteArray CHostSheet::ToPdf(const QPageSize& paper) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("%1: host's sheet").arg(m_strFileName));
        writer.setCreator(QStringLiteral("Quizmora"));
        writer.setResolution(300);
        writer.setPageSize(paper);
        Paint(writer);
    }
    return bytes;
}

void CHostSheet::Paint(QPagedPaintDevice& device) const {
    device.setPageMargins(QMarginsF(MARGIN_MM, MARGIN_MM, MARGIN_MM, MARGIN_MM),
                          QPageLayout::Millimeter);
    device.setPageOrientation(QPageLayout::Portrait);
    QPainter painter(&device);
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    Cursor cursor{&device, QRectF(0, 0, paint.width(), paint.height()),
                  device.logicalDpiX() / 25.4};
    PaintHeader(painter, cursor);
    for (int column = 0; column < COLUMN_COUNT; ++column)
        PaintColumn(painter, cursor, column);
    NewPage(painter, cursor);
    PaintScoreTable(painter, cursor);
}

void CHostSheet::NewPage(QPainter& painter, Cursor& cursor) const {
    cursor.device->newPage();
    ++cursor.page;
    cursor.y = 0;
    PaintHeader(painter, cursor);
}

void CHostSheet::PaintHeader(QPainter& painter, Cursor& cursor) const {
    painter.setFont(SheetFont(HEADER_POINTS));
    painter.setPen(QUIET_GREY);
    const QRectF line(cursor.area.left(), cursor.y, cursor.area.width(),
                      painter.fontMetrics().height());
    painter.drawText(line, m_strFileName, QTextOption(Qt::AlignLeft | Qt::AlignVCenter));
    painter.drawText(line,
                     QStringLiteral("Host's sheet, made %1, page %2")
                         .arg(m_made.toString(Qt::ISODate))
                         .arg(cursor.page),
                     QTextOption(Qt::AlignRight | Qt::AlignVCenter));
    cursor.y = line.bottom() + 1.5 * cursor.mm;
    painter.drawLine(QPointF(cursor.area.left(), cursor.y), QPointF(cursor.area.right(), cursor.y));
    cursor.y += 4 * cursor.mm;
    painter.setPen(Qt::black);
}

QString CHostSheet::ShownText(const char* entry, const QString& whenEmpty) const {
    const QString text = QString::fromStdString(DisplayText::BoardBytesToUtf8(entry));
    return text.isEmpty() ? whenEmpty : text;
}

void CHostSheet::PaintColumn(QPainter& painter, Cursor& cursor, int column) const {
    std::string_view name = m_board.categories[column];
    if (column == 0 && name.substr(0, 3) == "\xEF\xBB\xBF")
        name.remove_prefix(3);
    QString title = QString::fromStdString(DisplayText::BoardBytesToUtf8(name));
    if (title.trimmed().isEmpty())
        title = QStringLiteral("Category %1").arg(column + 1);
    painter.setFont(SheetFont(CATEGORY_POINTS, true));
    const QRectF box(cursor.area.left(), cursor.y, cursor.area.width(), 1e6);
    const double height = painter.boundingRect(box, title, Wrapping()).height();
    // A heading is never left alone at the foot of a page.
    if (!cursor.Fits(height + CellHeight(painter, cursor, CellOf(column, 0))) && cursor.y > 0)
        NewPage(painter, cursor);
    painter.setFont(SheetFont(CATEGORY_POINTS, true));
    painter.drawText(QRectF(cursor.area.left(), cursor.y, cursor.area.width(), height), title,
                     Wrapping());
    cursor.y += height + 2 * cursor.mm;
    for (int row = 0; row < ROW_COUNT; ++row)
        PaintCell(painter, cursor, CellOf(column, row));
    cursor.y += 4 * cursor.mm;
}

// The clue and the response side by side, the clue the wider.
CHostSheet::TextBoxes CHostSheet::BoxesAt(const Cursor& cursor, double top) const {
    const double left = cursor.Left(TEXT_LEFT_MM);
    const double width = cursor.area.right() - left;
    const double gap = 4 * cursor.mm;
    const double clueWidth = 0.55 * width - gap / 2;
    return {QRectF(left, top, clueWidth, 1e6),
            QRectF(left + clueWidth + gap, top, width - clueWidth - gap, 1e6)};
}

QString CHostSheet::ClueText(int cell) const {
    return ShownText(m_board.clues[cell], QStringLiteral("(no clue)"));
}

QString CHostSheet::ResponseText(int cell) const {
    return ShownText(m_board.responses[cell], QStringLiteral("(no response)"));
}

double CHostSheet::CellHeight(QPainter& painter, const Cursor& cursor, int cell) const {
    const TextBoxes boxes = BoxesAt(cursor, 0);
    painter.setFont(SheetFont(TEXT_POINTS));
    const double clue = painter.boundingRect(boxes.clue, ClueText(cell), Wrapping()).height();
    painter.setFont(SheetFont(TEXT_POINTS, true));
    const double response =
        painter.boundingRect(boxes.response, ResponseText(cell), Wrapping()).height();
    return std::max({clue, response, 7 * cursor.mm}) + 2.5 * cursor.mm;
}

void CHostSheet::PaintCell(QPainter& painter, Cursor& cursor, int cell) const {
    const double height = CellHeight(painter, cursor, cell);
    if (!cursor.Fits(height))
        NewPage(painter, cursor);
    const double top = cursor.y;
    painter.setPen(QPen(Qt::black, 0.4 * cursor.mm));
    painter.drawRect(QRectF(cursor.Left(0), top + 0.3 * cursor.mm, 6 * cursor.mm, 6 * cursor.mm));

    painter.setFont(SheetFont(TEXT_POINTS, true));
    painter.drawText(QRectF(cursor.Left(9), top, (TEXT_LEFT_MM - 9) * cursor.mm, 7 * cursor.mm),
                     QStringLiteral("$%1").arg(CellValue(cell)),
                     QTextOption(Qt::AlignLeft | Qt::AlignTop));

    const TextBoxes boxes = BoxesAt(cursor, top);
    painter.setFont(SheetFont(TEXT_POINTS, false, m_board.clues[cell][0] == '\0'));
    painter.drawText(boxes.clue, ClueText(cell), Wrapping());
    painter.setFont(SheetFont(TEXT_POINTS, true, m_board.responses[cell][0] == '\0'));
    painter.drawText(boxes.response, ResponseText(cell), Wrapping());
    cursor.y = top + height;
}

void CHostSheet::PaintScoreTable(QPainter& painter, Cursor& cursor) const {
    painter.setFont(SheetFont(CATEGORY_POINTS, true));
    painter.drawText(QRectF(cursor.area.left(), cursor.y, cursor.area.width(), 12 * cursor.mm),
                     QStringLiteral("Scores"), QTextOption(Qt::AlignLeft | Qt::AlignTop));
    cursor.y += 12 * cursor.mm;

    const double labelWidth = 22 * cursor.mm;
    const double teamWidth = (cursor.area.width() - labelWidth) / TEAM_COUNT;
    const double rowHeight =
        std::min(12 * cursor.mm, (cursor.area.bottom() - cursor.y) / (SCORE_ROWS + 2));
    painter.setPen(QPen(Qt::black, 0.3 * cursor.mm));
    for (int row = 0; row < SCORE_ROWS + 2; ++row) {
        const double top = cursor.y + row * rowHeight;
        const bool bHeading = row == 0;
        const bool bTotal = row == SCORE_ROWS + 1;
        painter.setFont(SheetFont(TEXT_POINTS, bHeading || bTotal));
        const QRectF label(cursor.area.left(), top, labelWidth, rowHeight);
        painter.drawRect(label);
        if (bTotal)
            painter.drawText(label.adjusted(2 * cursor.mm, 0, 0, 0), QStringLiteral("Total"),
                             QTextOption(Qt::AlignLeft | Qt::AlignVCenter));
        for (int team = 0; team < TEAM_COUNT; ++team) {
            const QRectF box(label.right() + team * teamWidth, top, teamWidth, rowHeight);
            painter.drawRect(box);
            if (bHeading)
                painter.drawText(box, QStringLiteral("Team %1").arg(team + 1),
                                 QTextOption(Qt::AlignCenter));
        }
    }
    cursor.y += (SCORE_ROWS + 2) * rowHeight;
}
