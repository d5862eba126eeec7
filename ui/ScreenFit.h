#pragma once

#include "RoomView.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

// Whether a text of the board fits its box on the projector, measured with
// the screens' own fonts and boxes: a category header is a fifth of the
// screen wide, a clue or a response the whole width. A text that is too wide
// shows from its beginning, cut at the box's right edge; with the room's
// view wrapped, a clue or a response goes onto more lines and into smaller
// type first, a category onto two lines of its header, and each is cut at
// its end only when even that is not enough.
namespace ScreenFit {

enum class Box { Category, Clue, Response };

// Wrapped, a category name takes at most this many lines of its header.
constexpr int CATEGORY_LINES = 2;

struct Fit {
    bool bFits;
    int nTextWidth;
    int nBoxWidth;
    // The characters the room sees whole.
    QString shown;
};

// The box that line (0-based, 0..35) of a question file is shown in.
Box BoxOfLine(int line);
QFont FontOf(Box box);
int BoxWidth(Box box, QSize screen);

// Whether the text fits its box as the room shows it: the one judgement of
// the room's screens, the checker and the host's sheet. Fitted, the screen
// is the standard one.
Fit Measure(Box box, const QString& text, QSize screen, RoomView view = {});

// A text broken onto lines that fit a box, in the font's size or smaller.
struct Wrapped {
    QFont font;
    QStringList lines;
    // Even in the smallest type some lines were left off the end.
    bool bCut = false;
};

// Type shrinks to half the font's size, no further.
Wrapped WrapToBox(const QString& text, const QFont& font, QSize box);
// The same on no more than maxLines lines, however many the box would hold.
Wrapped WrapToLines(const QString& text, const QFont& font, QSize box, int maxLines);
// A category name as its header on a screen of that size shows it wrapped.
Wrapped WrapCategory(const QString& text, QSize screen);

// A text shown whole in a box, never cut: on one line a paragraph, in
// smaller type where it is wider than the box, down to half the font's size;
// at that floor, broken onto more lines; and only where those lines are
// taller than the box, smaller still. "\r\n" (or a lone CR or LF) breaks a
// paragraph.
Wrapped FitWhole(const QString& text, const QFont& font, QSize box);

// The size of a line that is too wide for width: smaller, down to half the
// font's size. Still too wide there, it is cut at its end.
QFont ShrunkToWidth(const QString& line, const QFont& font, int width);

} // namespace ScreenFit
