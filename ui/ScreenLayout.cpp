/*
 * Works out, in whole pixels of a given screen size, the boxes of the board, clue, join and result
 * screens, and carries them onto another surface. The join boxes chain downwards from the address
 * to the code, whose bottom edge is fixed, and the two last lines are measured up from the
 * screen's bottom. FrameFor picks the size to lay out for, the scale and the offset; boxes must be
 * worked out for the frame's layout size, not the real screen's, before Place moves them.
 * MapToTarget is a separate route that scales each axis on its own.
 */
#include "ScreenLayout.h"

#include "BoardLines.h"
#include "GameState.h"

#include <algorithm>
#include <cmath>

namespace ScreenLayout {

namespace {

constexpr int BOARD_COLUMNS = COLUMN_COUNT + 1;
constexpr int SCORE_COLUMN = COLUMN_COUNT;

// The join screen's margins, its lines of text and its teams' name boxes.
constexpr int JOIN_ADDRESS_TOP = 10;
constexpr int JOIN_LINE_HEIGHT = 40;
constexpr int JOIN_CODE_GAP = 5;
constexpr int JOIN_TEAMS_GAP = 10;
constexpr int JOIN_COLUMN_MARGIN = 5;
constexpr int JOIN_TEAM_HEIGHT = 60;
constexpr int JOIN_MEMBERS_GAP = 5;

int JoinColumnWidth(QSize screen) {
    return screen.width() / TEAM_COUNT;
}

// Below the code: the teams' names, then their members.
int JoinTeamsTop(QSize screen) {
    const QRect code = JoinCodeRect(screen);
    return code.top() + code.height() + JOIN_TEAMS_GAP;
}

// Along the bottom: the controllers waiting, then how to begin.
int JoinBottomLinesTop(QSize screen) {
    return screen.height() - 2 * JOIN_LINE_HEIGHT;
}

} // namespace

int ColumnWidth(QSize screen) {
    // The division drops the remainder: 1024 / 5 gives 204, which leaves 4 pixels unused at the
    // right edge.
    return screen.width() / BOARD_COLUMNS;
}

QRect HeaderRect(QSize screen, int column) {
    const int width = ColumnWidth(screen);
    return QRect(column * width, HEADER_TOP, width, HEADER_HEIGHT);
}

QRect CellRect(QSize screen, int cell) {
    const int width = ColumnWidth(screen);
    // Centred in its column; a column narrower than a cell lets it overhang.
    const int left = CellColumn(cell) * width + (width - CELL_SIZE) / 2;
    return QRect(left, BOARD_TOP + CELL_SIZE * CellRow(cell), CELL_SIZE, CELL_SIZE);
}

// Each team takes one cell's height, so team n's score stands level with row n of the cells.
QRect ScoreRect(QSize screen, int team) {
    const int width = ColumnWidth(screen);
    return QRect(SCORE_COLUMN * width, BOARD_TOP + CELL_SIZE * team, width, CELL_SIZE);
}

QRect ClueRect(QSize screen) {
    const int middle = screen.height() / 2;
    return QRect(0, CLUE_TOP_BAND, screen.width(), middle - CLUE_TOP_BAND);
}

// Ends CLUE_TOP_BAND short of the bottom, which is where the countdown starts only while
// COUNTDOWN_HEIGHT has the same value. At 768 high it runs from 384 to 668.
QRect ResponseRect(QSize screen) {
    const int middle = screen.height() / 2;
    return QRect(0, middle, screen.width(), middle - CLUE_TOP_BAND);
}

QRect CountdownRect(QSize screen) {
    return QRect(0, screen.height() - COUNTDOWN_HEIGHT, screen.width(), COUNTDOWN_HEIGHT);
}

QRect ResultRect(QSize screen) {
    return QRect(0, screen.height() / 4, screen.width(), screen.height() / 2);
}

QRect JoinAddressRect(QSize screen) {
    return QRect(0, JOIN_ADDRESS_TOP, screen.width(), screen.height() / 8);
}

QRect JoinHintRect(QSize screen) {
    const QRect address = JoinAddressRect(screen);
    return QRect(0, address.top() + address.height(), screen.width(), JOIN_LINE_HEIGHT);
}

// The top follows the hint but the bottom stays at five eighths of the height, so the code gets
// what the lines above leave: at 768 high, 151 to 480.
QRect JoinCodeRect(QSize screen) {
    const QRect hint = JoinHintRect(screen);
    const int top = hint.top() + hint.height() + JOIN_CODE_GAP;
    return QRect(0, top, screen.width(), screen.height() * 5 / 8 - top);
}

QRect JoinTeamRect(QSize screen, int team) {
    const int width = JoinColumnWidth(screen);
    return QRect(team * width + JOIN_COLUMN_MARGIN, JoinTeamsTop(screen),
                 width - 2 * JOIN_COLUMN_MARGIN, JOIN_TEAM_HEIGHT);
}

// Fills what is left between the names and the bottom lines: at 768 high, from 555 to 688.
QRect JoinMembersRect(QSize screen, int team) {
    const int width = JoinColumnWidth(screen);
    const int top = JoinTeamsTop(screen) + JOIN_TEAM_HEIGHT + JOIN_MEMBERS_GAP;
    return QRect(team * width + JOIN_COLUMN_MARGIN, top, width - 2 * JOIN_COLUMN_MARGIN,
                 JoinBottomLinesTop(screen) - top);
}

QRect JoinWaitingRect(QSize screen) {
    return QRect(0, JoinBottomLinesTop(screen), screen.width(), JOIN_LINE_HEIGHT);
}

QRect JoinStartRect(QSize screen) {
    return QRect(0, screen.height() - JOIN_LINE_HEIGHT, screen.width(), JOIN_LINE_HEIGHT);
}

QRect BuzzBandRect(QSize screen) {
    return QRect(0, 0, screen.width(), CLUE_TOP_BAND);
}

namespace {

int Scale(int position, int from, int to) {
    return static_cast<int>(std::lround(static_cast<double>(position) * to / from));
}

} // namespace

// Right and bottom are taken as left plus width and top plus height, because QRect::right() is one
// pixel less. Headers 204 wide on a 1024 screen, drawn 300 wide, get edges at 0, 60, 120 and 179:
// the third is 59 wide, but no gap opens.
QRect MapToTarget(const QRect& box, QSize screen, QSize target) {
    const int left = Scale(box.left(), screen.width(), target.width());
    const int top = Scale(box.top(), screen.height(), target.height());
    const int right = Scale(box.left() + box.width(), screen.width(), target.width());
    const int bottom = Scale(box.top() + box.height(), screen.height(), target.height());
    return QRect(left, top, right - left, bottom - top);
}

QRect Frame::Place(const QRect& box) const {
    if (dScale == 1)
        return box.translated(offset);
    // Edges are scaled, not sizes, so boxes that touch still touch.
    const auto scaled = [this](int position) {
        return static_cast<int>(std::lround(position * dScale));
    };
    const int left = scaled(box.left());
    const int top = scaled(box.top());
    // The offset is added after rounding, so it moves a box without changing its size.
    return QRect(offset.x() + left, offset.y() + top, scaled(box.left() + box.width()) - left,
                 scaled(box.top() + box.height()) - top);
}

// Needs a font sized in points, since pointSizeF() is -1 for one sized in pixels. The fractional
// size is kept: 48 points at scale 1.40625 become 67.5.
QFont Frame::Font(const QFont& font) const {
    if (dScale == 1)
        return font;
    QFont scaled(font);
    scaled.setPointSizeF(font.pointSizeF() * dScale);
    return scaled;
}

// The smaller of the two ratios wins, so the whole layout fits. For 1920x1080 they are 1.875 and
// 1.40625; the layout then covers 1440x1080 and starts 240 pixels in from the left. An empty
// screen is returned unscaled, which avoids a scale of zero.
Frame FrameFor(QSize screen, bool bFit) {
    if (!bFit || screen.isEmpty())
        return {screen, 1, {}};
    const double scale = std::min(static_cast<double>(screen.width()) / STANDARD_SCREEN.width(),
                                  static_cast<double>(screen.height()) / STANDARD_SCREEN.height());
    const QSize covered(static_cast<int>(std::lround(STANDARD_SCREEN.width() * scale)),
                        static_cast<int>(std::lround(STANDARD_SCREEN.height() * scale)));
    return {
        STANDARD_SCREEN, scale,
        QPoint((screen.width() - covered.width()) / 2, (screen.height() - covered.height()) / 2)};
}

// Pictures are named by the row's value, not its index, so a new value needs a picture of that
// name.
QString CellImagePath(int row) {
    return QStringLiteral(":/images/cell%1.png").arg(RowValue(row));
}

QString PlayedImagePath() {
    return QStringLiteral(":/images/played.png");
}

} // namespace ScreenLayout
