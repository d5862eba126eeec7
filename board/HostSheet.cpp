/*
 * Lays the board out as a PDF for the host: a header on each page, the categories with their clues
 * and responses, and a score table on a page of its own. A Cursor holds the place on the page, and
 * the painting methods move it down as they go. Before a heading or cell is painted, its height is
 * measured with the fonts and widths that painting will use, so that a page break comes ahead of
 * the block and not inside it; a change to one side has to be made to the other. Findings runs
 * without painting and tests the same shown texts for missing glyphs.
 */
#include "HostSheet.h"

#include "DisplayText.h"
#include "FindingWords.h"
#include "FontPackages.h"
#include "GameState.h"
#include "GlyphCheck.h"
#include "Translations.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <algorithm>

namespace {

QString Text(const char* source) {
    return CTranslations::Translate("CHostSheet", source);
}

// One row for each cell; the table adds a heading row and a total row to these.
constexpr int SCORE_ROWS = CELL_COUNT;
constexpr double MARGIN_MM = 15;
// Where the clue starts, after the tick box and the value.
constexpr double TEXT_LEFT_MM = 28;
// Points, for a sheet held at arm's length in a dim room.
constexpr double HEADER_POINTS = 10;
constexpr double CATEGORY_POINTS = 20;
constexpr double TEXT_POINTS = 14;
// A mark is as large as the text it marks, bold and red: read at a glance.
constexpr double MARK_POINTS = TEXT_POINTS;
constexpr double LABEL_POINTS = 12;
const QString FONT_FAMILY = QStringLiteral("DejaVu Sans");
const QColor QUIET_GREY(96, 96, 96);
const QColor MARK_RED(176, 0, 0);

// Scripts whose letters join or combine are drawn shaped; the others are
// not, since a ligature turns "fl" into one glyph that a search of the PDF,
// or a copy from it, no longer finds.
bool NeedsShaping(const QString& text) {
    for (const char32_t code : text.toUcs4()) {
        // One letter of another script is enough to have the whole text shaped. Digits,
        // punctuation and combining marks count as Common or Inherited and decide nothing.
        switch (QChar::script(code)) {
        case QChar::Script_Common:
        case QChar::Script_Inherited:
        case QChar::Script_Unknown:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
            continue;
        default:
            return true;
        }
    }
    return false;
}

// The text is used only to choose the shaping; left out, it counts as one that needs none.
QFont SheetFont(double points, bool bBold = false, bool bItalic = false,
                const QString& text = QString()) {
    QFont font(FONT_FAMILY);
    font.setPointSizeF(points);
    font.setBold(bBold);
    font.setItalic(bItalic);
    if (!NeedsShaping(text))
        font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Findings, TextHeight and PaintText all take their font from here, so that what is checked and
// measured is what gets drawn. A category is bold whatever bItalic says; a response is bold to
// stand apart from its clue.
QFont LineFont(int line, const QString& text, bool bItalic = false) {
    switch (BoardLines::KindOfLine(line)) {
    case BoardLines::Kind::Category:
        return SheetFont(CATEGORY_POINTS, true, false, text);
    case BoardLines::Kind::Clue:
        return SheetFont(TEXT_POINTS, false, bItalic, text);
    case BoardLines::Kind::Response:
        break;
    }
    return SheetFont(TEXT_POINTS, true, bItalic, text);
}

QTextOption Wrapping(Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    QTextOption option(alignment);
    // Breaks inside a word when it is wider than the box, so that a long run without spaces does
    // not leave its column.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

} // namespace

// Where the next block goes, in the device's pixels inside the margins.
struct CHostSheet::Cursor {
    QPagedPaintDevice* device;
    QRectF area;
    // Pixels in a millimetre: at 300 dots an inch, 300 / 25.4 or about 11.8.
    double mm;
    double y = 0;
    int page = 1;
    // The category being painted, whose heading a new page repeats; -1
    // outside the categories.
    int column = -1;

    double Left(double fromMm) const { return area.left() + fromMm * mm; }
    // A block that ends exactly on the bottom edge still fits.
    bool Fits(double height) const { return y + height <= area.bottom(); }
};

CHostSheet::CHostSheet(const BoardText& board, QString fileName, QDate made, QSize roomScreen,
                       RoomView roomView)
    : m_board(board), m_strFileName(std::move(fileName)), m_made(made), m_roomScreen(roomScreen),
      m_roomView(roomView) {}

QByteArray CHostSheet::ToPdf(const QPageSize& paper) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer has a block of its own so that it is gone, with the document finished in the
        // buffer, before the bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setTitle(
            Text(QT_TRANSLATE_NOOP("CHostSheet", "%1: host's sheet")).arg(m_strFileName));
        writer.setCreator(QStringLiteral("Quizmora"));
        // Set before Paint, which works out its millimetres from the device's resolution.
        writer.setResolution(300);
        writer.setPageSize(paper);
        Paint(writer);
    }
    return bytes;
}

// An empty text cannot be cut off, so it is not measured at all.
bool CHostSheet::CutOffInRoom(ScreenFit::Box box, const QString& text) const {
    return !text.isEmpty() && !ScreenFit::Measure(box, text, m_roomScreen, m_roomView).bFits;
}

// Checks ShownText rather than the line itself, so the words put in for an empty line are tested
// too. Board lines count from 0 and findings from 1, hence line + 1; a 0 would be reported as the
// whole file. The three texts go into a single arg call, so a "%2" inside a category's name is not
// taken for a place to fill.
std::vector<Finding> CHostSheet::Findings() const {
    std::vector<Finding> findings;
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        const QString text = ShownText(line);
        const QString missing = GlyphCheck::MissingCharacters(LineFont(line, text), text);
        if (missing.isEmpty())
            continue;
        //: %1 is the line's place, such as "History $200 clue"; %2 the characters;
        //: %3 the Debian font packages that have them.
        findings.push_back(
            {Severity::Warning, line + 1,
             Text(QT_TRANSLATE_NOOP("CHostSheet",
                                    "%1 has characters no installed font can draw: %2; the sheet "
                                    "shows a box in their place (%3 would draw them)"))
                 .arg(QString::fromStdString(FindingWords::LineRole(m_board, line)),
                      QString::fromStdString(GlyphCheck::Describe(missing)),
                      QString::fromStdString(FontPackages::For(missing)))
                 .toStdString()});
    }
    return findings;
}

void CHostSheet::Paint(QPagedPaintDevice& device) const {
    // Margins and orientation come before the painter starts, so that the first page already has
    // them.
    device.setPageMargins(QMarginsF(MARGIN_MM, MARGIN_MM, MARGIN_MM, MARGIN_MM),
                          QPageLayout::Millimeter);
    device.setPageOrientation(QPageLayout::Portrait);
    QPainter painter(&device);
    // The painter's origin is the corner inside the margins, so the area starts at 0, 0 and only
    // the size of this rectangle is used.
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    Cursor cursor{&device, QRectF(0, 0, paint.width(), paint.height()),
                  device.logicalDpiX() / 25.4};
    PaintHeader(painter, cursor);
    for (int column = 0; column < COLUMN_COUNT; ++column)
        PaintColumn(painter, cursor, column);
    // Keeps NewPage from putting a "continued" heading above the scores.
    cursor.column = -1;
    NewPage(painter, cursor);
    PaintScoreTable(painter, cursor);
}

// The page number and y are set before the header, which prints the one and starts from the other.
// The painter comes back with another font, so callers set theirs after this call. The repeated
// heading has no cut-off mark, as the first one carried it if needed.
void CHostSheet::NewPage(QPainter& painter, Cursor& cursor) const {
    cursor.device->newPage();
    ++cursor.page;
    cursor.y = 0;
    PaintHeader(painter, cursor);
    // A category that runs on carries its heading onto the new page.
    if (cursor.column >= 0)
        PaintHeading(painter, cursor,
                     Text(QT_TRANSLATE_NOOP("CHostSheet", "%1, continued"))
                         .arg(CategoryTitle(cursor.column)),
                     false);
}

void CHostSheet::PaintHeader(QPainter& painter, Cursor& cursor) const {
    painter.setFont(SheetFont(HEADER_POINTS, false, false, m_strFileName));
    painter.setPen(QUIET_GREY);
    // File name and page number share this one line, at its left and right ends. Its height comes
    // from the font set just above.
    const QRectF line(cursor.area.left(), cursor.y, cursor.area.width(),
                      painter.fontMetrics().height());
    painter.drawText(line, m_strFileName, QTextOption(Qt::AlignLeft | Qt::AlignVCenter));
    painter.drawText(line,
                     Text(QT_TRANSLATE_NOOP("CHostSheet", "Host's sheet, made %1, page %2"))
                         .arg(m_made.toString(Qt::ISODate))
                         .arg(cursor.page),
                     QTextOption(Qt::AlignRight | Qt::AlignVCenter));
    // Below the text come 1.5 mm, the rule and 4 mm more; the cursor is left there, with the pen
    // black again for the blocks that follow.
    cursor.y = line.bottom() + 1.5 * cursor.mm;
    painter.drawLine(QPointF(cursor.area.left(), cursor.y), QPointF(cursor.area.right(), cursor.y));
    cursor.y += 4 * cursor.mm;
    painter.setPen(Qt::black);
}

QString CHostSheet::LineText(int line) const {
    std::string_view text = BoardLines::TextOfLine(m_board, line);
    if (line == 0)
        text = DisplayText::WithoutByteOrderMark(text);
    return QString::fromStdString(DisplayText::BoardBytesToUtf8(text));
}

// What the sheet prints for a line: its text, or a word that says it is
// empty.
QString CHostSheet::ShownText(int line) const {
    const QString text = LineText(line);
    if (!text.isEmpty())
        return text;
    return BoardLines::KindOfLine(line) == BoardLines::Kind::Clue
               ? Text(QT_TRANSLATE_NOOP("CHostSheet", "(no clue)"))
               : Text(QT_TRANSLATE_NOOP("CHostSheet", "(no response)"));
}

// A title of nothing but blanks counts as missing, so column 0 becomes "Category 1". A title with
// text is returned with its blanks kept.
QString CHostSheet::CategoryTitle(int column) const {
    const QString title = LineText(BoardLines::CategoryLine(column));
    return title.trimmed().isEmpty()
               ? Text(QT_TRANSLATE_NOOP("CHostSheet", "Category %1")).arg(column + 1)
               : title;
}

// Measures the line's own text and not ShownText, because "(no clue)" stands only on paper. An
// empty line is therefore never marked.
bool CHostSheet::IsMarked(int line) const {
    return CutOffInRoom(ScreenFit::BoxOfLine(line), LineText(line));
}

QString CHostSheet::MarkText() const {
    return Text(QT_TRANSLATE_NOOP("CHostSheet", "Cut off at %1x%2: read it aloud"))
        .arg(m_roomScreen.width())
        .arg(m_roomScreen.height());
}

// Leaves the mark's font in the painter, so callers measure their own text first and set their
// font again before drawing.
double CHostSheet::MarkHeight(QPainter& painter, const QRectF& box) const {
    painter.setFont(SheetFont(MARK_POINTS, true));
    return painter.boundingRect(box, MarkText(), Wrapping()).height();
}

// The box gives the left edge, the width and the height; top says where the mark starts. The pen
// goes back to black, which the other painting relies on.
void CHostSheet::PaintMark(QPainter& painter, const QRectF& box, double top) const {
    painter.setFont(SheetFont(MARK_POINTS, true));
    painter.setPen(MARK_RED);
    painter.drawText(QRectF(box.left(), top, box.width(), box.height()), MarkText(), Wrapping());
    painter.setPen(Qt::black);
}

double CHostSheet::HeadingHeight(QPainter& painter, const Cursor& cursor, const QString& heading,
                                 bool bMarked) const {
    painter.setFont(SheetFont(CATEGORY_POINTS, true, false, heading));
    // The height of 1e6 is as good as unlimited, so boundingRect returns the full height of the
    // wrapped text. The cursor's y plays no part, so the result holds for this page or the next.
    const QRectF box(cursor.area.left(), 0, cursor.area.width(), 1e6);
    const double height = painter.boundingRect(box, heading, Wrapping()).height() + 2 * cursor.mm;
    return bMarked ? height + MarkHeight(painter, box) + cursor.mm : height;
}

void CHostSheet::PaintHeading(QPainter& painter, Cursor& cursor, const QString& heading,
                              bool bMarked) const {
    const double height = HeadingHeight(painter, cursor, heading, bMarked);
    const QRectF box(cursor.area.left(), cursor.y, cursor.area.width(), height);
    // Set again because measuring a marked heading leaves the mark's font behind. The boundingRect
    // below is worked out before PaintMark changes the font once more.
    painter.setFont(SheetFont(CATEGORY_POINTS, true, false, heading));
    painter.drawText(box, heading, Wrapping());
    if (bMarked)
        PaintMark(painter, box, cursor.y + painter.boundingRect(box, heading, Wrapping()).height());
    cursor.y += height;
}

void CHostSheet::PaintColumn(QPainter& painter, Cursor& cursor, int column) const {
    const QString title = CategoryTitle(column);
    const bool bMarked = IsMarked(BoardLines::CategoryLine(column));
    // A heading is never left alone at the foot of a page.
    if (!cursor.Fits(HeadingHeight(painter, cursor, title, bMarked) +
                     CellHeight(painter, cursor, CellOf(column, 0))) &&
        cursor.y > 0)
        NewPage(painter, cursor);
    PaintHeading(painter, cursor, title, bMarked);
    // Set only after the heading is painted: a page break in a later cell then repeats it as
    // "continued", while the break above, ahead of the first heading, does not.
    cursor.column = column;
    for (int row = 0; row < ROW_COUNT; ++row)
        PaintCell(painter, cursor, CellOf(column, row));
    cursor.column = -1;
    cursor.y += 4 * cursor.mm;
}

// The clue and the response side by side, the clue the wider.
CHostSheet::TextBoxes CHostSheet::BoxesAt(const Cursor& cursor, double top) const {
    // On A4 the area is 180 mm wide, which leaves 152 mm for text: 0.55 * 152 - 2 = 81.6 mm for
    // the clue, a gap of 4 mm and 66.4 mm for the response.
    const double left = cursor.Left(TEXT_LEFT_MM);
    const double width = cursor.area.right() - left;
    const double gap = 4 * cursor.mm;
    const double clueWidth = 0.55 * width - gap / 2;
    return {QRectF(left, top, clueWidth, 1e6),
            QRectF(left + clueWidth + gap, top, width - clueWidth - gap, 1e6)};
}

// The text with the mark under it when the room sees it cut off.
double CHostSheet::TextHeight(QPainter& painter, const QRectF& box, int line) const {
    const QString text = ShownText(line);
    // Words put in for an empty line are italic. PaintText has to choose the same font, or the
    // measured height is wrong.
    painter.setFont(LineFont(line, text, LineText(line).isEmpty()));
    const double height = painter.boundingRect(box, text, Wrapping()).height();
    return IsMarked(line) ? height + MarkHeight(painter, box) : height;
}

double CHostSheet::CellHeight(QPainter& painter, const Cursor& cursor, int cell) const {
    const TextBoxes boxes = BoxesAt(cursor, 0);
    const double clue = TextHeight(painter, boxes.clue, BoardLines::ClueLine(cell));
    const double response = TextHeight(painter, boxes.response, BoardLines::ResponseLine(cell));
    // The taller text decides, but 7 mm is the least, to hold the tick box and the value; 2.5 mm
    // follow as a gap. Texts of 12 and 6 mm make a cell of 14.5 mm, two of 5 mm make one of 9.5
    // mm.
    return std::max({clue, response, 7 * cursor.mm}) + 2.5 * cursor.mm;
}

void CHostSheet::PaintText(QPainter& painter, const QRectF& box, int line) const {
    const QString text = ShownText(line);
    painter.setFont(LineFont(line, text, LineText(line).isEmpty()));
    painter.drawText(box, text, Wrapping());
    if (!IsMarked(line))
        return;
    // The text's height is worked out while its own font is still set, before PaintMark puts in
    // the mark's.
    PaintMark(painter, box, box.top() + painter.boundingRect(box, text, Wrapping()).height());
}

void CHostSheet::PaintCell(QPainter& painter, Cursor& cursor, int cell) const {
    // A cell's clue and response stay together on one page.
    if (!cursor.Fits(CellHeight(painter, cursor, cell)))
        NewPage(painter, cursor);
    const double height = CellHeight(painter, cursor, cell);
    // Read after the possible page break, which moves cursor.y.
    const double top = cursor.y;
    painter.setPen(QPen(Qt::black, 0.4 * cursor.mm));
    painter.drawRect(QRectF(cursor.Left(0), top + 0.3 * cursor.mm, 6 * cursor.mm, 6 * cursor.mm));

    painter.setFont(SheetFont(TEXT_POINTS, true));
    // The value has the strip from 9 mm to the start of the clue at 28 mm, beside the 6 mm tick
    // box.
    painter.drawText(QRectF(cursor.Left(9), top, (TEXT_LEFT_MM - 9) * cursor.mm, 7 * cursor.mm),
                     QStringLiteral("$%1").arg(CellValue(cell)),
                     QTextOption(Qt::AlignLeft | Qt::AlignTop));

    const TextBoxes boxes = BoxesAt(cursor, top);
    PaintText(painter, boxes.clue, BoardLines::ClueLine(cell));
    PaintText(painter, boxes.response, BoardLines::ResponseLine(cell));
    cursor.y = top + height;
}

void CHostSheet::PaintScoreTable(QPainter& painter, Cursor& cursor) const {
    painter.setFont(SheetFont(CATEGORY_POINTS, true));
    painter.drawText(QRectF(cursor.area.left(), cursor.y, cursor.area.width(), 12 * cursor.mm),
                     Text(QT_TRANSLATE_NOOP("CHostSheet", "Scores")),
                     QTextOption(Qt::AlignLeft | Qt::AlignTop));
    cursor.y += 12 * cursor.mm;

    const double labelWidth = 0.36 * cursor.area.width();
    const double teamWidth = (cursor.area.width() - labelWidth) / TEAM_COUNT;
    // Rows are 12 mm high, or lower where needed to keep the whole table on this page: with 240 mm
    // left and 32 rows, each gets 7.5 mm.
    const double rowHeight =
        std::min(12 * cursor.mm, (cursor.area.bottom() - cursor.y) / (SCORE_ROWS + 2));
    painter.setPen(QPen(Qt::black, 0.3 * cursor.mm));
    // Row 0 is the heading, rows 1 to SCORE_ROWS are the cells and the last is the total, so row 1
    // stands for cell 0.
    for (int row = 0; row < SCORE_ROWS + 2; ++row) {
        const double top = cursor.y + row * rowHeight;
        const bool bHeading = row == 0;
        const bool bTotal = row == SCORE_ROWS + 1;
        const QRectF label(cursor.area.left(), top, labelWidth, rowHeight);
        painter.drawRect(label);
        QString labelText;
        if (bTotal) {
            labelText = Text(QT_TRANSLATE_NOOP("CHostSheet", "Total"));
        } else if (!bHeading) {
            const int cell = row - 1;
            labelText =
                QStringLiteral("%1 $%2").arg(CategoryTitle(CellColumn(cell))).arg(CellValue(cell));
        }
        // Set before the name is shortened, since the widths below are taken from the painter's
        // current font.
        painter.setFont(bTotal ? SheetFont(TEXT_POINTS, true)
                               : SheetFont(LABEL_POINTS, false, false, labelText));
        const QRectF inside = label.adjusted(2 * cursor.mm, 0, -cursor.mm, 0);
        // The value stays in sight however long the category's name.
        const QString value = labelText.section(QLatin1Char(' '), -1);
        // Splits at the last space: "World History $200" gives the value "$200" and the name
        // "World History ". Only the name is shortened, to the width the value leaves. The total
        // is drawn as it is, and the heading row's label is empty.
        const QString name = labelText.left(labelText.size() - value.size());
        const QString elided =
            painter.fontMetrics().elidedText(name, Qt::ElideRight,
                                             qRound(inside.width()) -
                                                 painter.fontMetrics().horizontalAdvance(value)) +
            value;
        painter.drawText(inside, bTotal ? labelText : elided,
                         QTextOption(Qt::AlignLeft | Qt::AlignVCenter));
        painter.setFont(SheetFont(TEXT_POINTS, true));
        for (int team = 0; team < TEAM_COUNT; ++team) {
            const QRectF box(label.right() + team * teamWidth, top, teamWidth, rowHeight);
            painter.drawRect(box);
            // Only the heading row has text in the team columns; the boxes below stay blank for
            // the scores.
            if (bHeading)
                painter.drawText(box,
                                 Text(QT_TRANSLATE_NOOP("CHostSheet", "Team %1")).arg(team + 1),
                                 QTextOption(Qt::AlignCenter));
        }
    }
    cursor.y += (SCORE_ROWS + 2) * rowHeight;
}
