#include "HostConsoleFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>

namespace HostConsoleFit {

namespace {

const QChar ELLIPSIS(0x2026);
// The label's property that notes what it was last fitted to.
const char* const FITTED = "quizmoraFitted";

// The longest beginning of the text that fits with the ellipsis after it.
QString CutToFit(const QFont& font, const QSize& box, const QString& text, bool bWrap) {
    qsizetype kept = 0;
    qsizetype tooLong = text.size();
    while (tooLong - kept > 1) {
        const qsizetype middle = (kept + tooLong) / 2;
        if (Fits(font, box, text.left(middle).trimmed() + ELLIPSIS, bWrap))
            kept = middle;
        else
            tooLong = middle;
    }
    return text.left(kept).trimmed() + ELLIPSIS;
}

} // namespace

bool Fits(const QFont& font, const QSize& box, const QString& text, bool bWrap) {
    if (box.isEmpty())
        return text.isEmpty();
    const int flags = bWrap ? Qt::TextWordWrap : 0;
    const QRect needed =
        QFontMetrics(font).boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

void FitText(QLabel& label, const QString& text, int largest, int smallest) {
    const QSize box = label.contentsRect().size();
    const bool bWrap = label.wordWrap();
    // The console refreshes on every tick of a clue: a label whose text and
    // box are as they were keeps its fit.
    const QString fitted = QStringLiteral("%1x%2 %3-%4 %5\n")
                               .arg(box.width())
                               .arg(box.height())
                               .arg(largest)
                               .arg(smallest)
                               .arg(bWrap) +
                           text;
    if (label.property(FITTED).toString() == fitted)
        return;
    label.setProperty(FITTED, fitted);
    QFont font = label.font();
    int points = largest;
    for (; points > smallest; --points) {
        font.setPointSize(points);
        if (Fits(font, box, text, bWrap))
            break;
    }
    font.setPointSize(points);
    label.setFont(font);
    if (Fits(font, box, text, bWrap)) {
        label.setToolTip(QString());
        label.setText(text);
        return;
    }
    // A tooltip guesses at markup; the text is shown as it is.
    label.setToolTip(Qt::convertFromPlainText(text));
    label.setText(CutToFit(font, box, text, bWrap));
}

} // namespace HostConsoleFit
