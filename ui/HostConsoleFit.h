#pragma once

#include <QString>

class QFont;
class QLabel;
class QSize;

// The console's texts in the largest type that fits the box they are given,
// so that nothing it shows runs out of its box at any window size: a label
// keeps its place, and its text grows or shrinks inside it.
namespace HostConsoleFit {

// What a text would need in that font, on lines as wide as the box, broken
// at spaces where bWrap. Lines longer than the box read as too wide.
bool Fits(const QFont& font, const QSize& box, const QString& text, bool bWrap);

// The text in the label, in the largest of largest down to smallest points
// (bold as the label's font is) that fits the label's box, broken onto lines
// where the label wraps. Where even the smallest does not fit, the text is
// cut where it still fits and ends in "…", and the whole of it is the
// label's tooltip; otherwise the label has no tooltip.
void FitText(QLabel& label, const QString& text, int largest, int smallest);

} // namespace HostConsoleFit
