#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// Whether a text of the board fits on one line of its box on the projector,
// measured with the screens' own fonts and box widths: a category header is
// a fifth of the screen wide, a clue or a response the whole width. A text
// that is too wide shows from its beginning, cut at the box's right edge.
namespace ScreenFit {

enum class Box { Category, Clue, Response };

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

Fit Measure(Box box, const QString& text, QSize screen);

} // namespace ScreenFit
