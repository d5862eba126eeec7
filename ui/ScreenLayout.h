#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Where every box of the room's three screens stands on a screen of a given
// size, in pixels: the board, the clue screen and the result screen. The
// screens place their controls here, and whatever draws them elsewhere (the
// editor's preview, the checker's fit check, a miniature of the room) takes
// the same rectangles, so none can drift from what the room sees.
namespace ScreenLayout {

// The board: five equal columns, four of categories and one of scores, a
// header row, then four rows of cells under each header.
constexpr int CELL_SIZE = 150;
constexpr int BOARD_TOP = 100;
constexpr int HEADER_TOP = 25;
constexpr int HEADER_HEIGHT = 75;

int ColumnWidth(QSize screen);
QRect HeaderRect(QSize screen, int column);
QRect CellRect(QSize screen, int cell);
// The score box of team index 0..3, in the fifth column.
QRect ScoreRect(QSize screen, int team);

// The clue screen: the clue across the upper half under a top band, the
// response across the lower half, the countdown along the bottom.
constexpr int CLUE_TOP_BAND = 100;
constexpr int COUNTDOWN_HEIGHT = 100;

QRect ClueRect(QSize screen);
QRect ResponseRect(QSize screen);
QRect CountdownRect(QSize screen);

// The result screen: the winner text across the middle half.
QRect ResultRect(QSize screen);

// The buzzers' join screen: the address along the top, a line of what to
// do under it, the address's code in the upper half, then a column for each
// team index 0..3, its name over its members; along the bottom the
// controllers that have no team yet, and a line of how to begin.
QRect JoinAddressRect(QSize screen);
QRect JoinHintRect(QSize screen);
QRect JoinCodeRect(QSize screen);
QRect JoinTeamRect(QSize screen, int team);
QRect JoinMembersRect(QSize screen, int team);
QRect JoinWaitingRect(QSize screen);
QRect JoinStartRect(QSize screen);

// The buzzers' band: the team that buzzed first, across the clue screen's
// top band, which nothing else there uses, in type of this pixel height.
constexpr int BUZZ_BAND_TEXT_HEIGHT = 64;

QRect BuzzBandRect(QSize screen);

// A box of a screen of size screen, drawn on a target of another size (a
// miniature, a preview): scaled on each axis, its edges rounded so that
// boxes that touch on the screen still touch on the target.
QRect MapToTarget(const QRect& box, QSize screen, QSize target);

// The screen the room's screens are made for. Fitted, they are laid out as
// on it and then scaled, fonts and all, into the real one, centred with bars
// of the background on the sides that are left over; the tools judge how
// texts fit on it unless told another size.
constexpr QSize STANDARD_SCREEN{1024, 768};

// Where the boxes of a layout land on the real screen.
struct Frame {
    // The screen size the boxes are worked out for.
    QSize layout;
    // Pixels of the real screen per pixel of the layout.
    double dScale = 1;
    QPoint offset;

    QRect Place(const QRect& box) const;
    QFont Font(const QFont& font) const;
    // The part of the real screen the layout covers.
    QRect Covered() const { return Place(QRect(QPoint(0, 0), layout)); }
};

// As the screen's own pixels, or fitted into it.
Frame FrameFor(QSize screen, bool bFit);

// The pictures of the board's cells, as resource paths: an unplayed cell of
// a row, and a played cell.
QString CellImagePath(int row);
QString PlayedImagePath();

} // namespace ScreenLayout
