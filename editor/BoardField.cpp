#include "BoardField.h"

#include "BoardDocument.h"
#include "BroughtLines.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPalette>

CBoardField::CBoardField(int line, const QString& placeholder, QWidget* parent)
    : QWidget(parent), m_nLine(line), m_pEdit(new QLineEdit(this)), m_pCounter(new QLabel(this)),
      m_pFitMark(new QLabel(QStringLiteral("\u2194"), this)) {
    setObjectName(QStringLiteral("line%1").arg(line + 1));
    m_pEdit->setObjectName(QStringLiteral("edit%1").arg(line + 1));
    m_pCounter->setObjectName(QStringLiteral("count%1").arg(line + 1));
    m_pFitMark->setObjectName(QStringLiteral("fit%1").arg(line + 1));
    m_pFitMark->setAccessibleName(QStringLiteral("too wide"));
    QPalette markPalette = m_pFitMark->palette();
    markPalette.setColor(QPalette::WindowText, TooWideColour());
    m_pFitMark->setPalette(markPalette);
    // The mark comes and goes without moving the field.
    QSizePolicy markPolicy = m_pFitMark->sizePolicy();
    markPolicy.setRetainSizeWhenHidden(true);
    m_pFitMark->setSizePolicy(markPolicy);
    m_pFitMark->hide();
    m_pEdit->setPlaceholderText(placeholder);
    m_pEdit->setAccessibleName(placeholder);
    m_pCounter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pCounter->setMinimumWidth(m_pCounter->fontMetrics().horizontalAdvance(
        QStringLiteral("000/%1").arg(BoardLines::TEXT_LIMIT)));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pEdit, 1);
    layout->addWidget(m_pFitMark);
    layout->addWidget(m_pCounter);
    m_pEdit->installEventFilter(this);
    // Loading blocks these signals, so every change that comes here is the
    // host's: typing, pasting, undo and redo alike. The counter is brought up
    // to date before anyone hears of the change.
    connect(m_pEdit, &QLineEdit::textChanged, this, [this] {
        if (MakeOneLine())
            return;
        UpdateCounter();
        emit Edited(m_nLine);
    });
    UpdateCounter();
}

QColor CBoardField::WarningColour() {
    return QColor(200, 40, 0);
}

// Amber: the text is allowed, but the room sees only its start.
QColor CBoardField::TooWideColour() {
    return QColor(170, 100, 0);
}

void CBoardField::Load(const QString& text) {
    const QSignalBlocker blocker(m_pEdit);
    m_pEdit->setText(text);
    // A long line shows its start, as the screen does.
    m_pEdit->setCursorPosition(0);
    m_pEdit->setModified(false);
    UpdateCounter();
    emit Loaded(m_nLine);
}

// A text pasted or dropped into the field with line breaks in it shows at
// once as the save writes it: one line, a space for each break. Setting the
// spaced text comes back here as a change of its own.
bool CBoardField::MakeOneLine() {
    const QString spaced = CBroughtLines::Spaced(m_pEdit->text());
    if (spaced == m_pEdit->text())
        return false;
    const int cursor = m_pEdit->cursorPosition();
    m_pEdit->setText(spaced);
    m_pEdit->setCursorPosition(cursor);
    return true;
}

void CBoardField::SetScreen(QSize screen) {
    m_screen = screen;
    UpdateCounter();
}

void CBoardField::SetRoomView(RoomView view) {
    m_view = view;
    UpdateCounter();
}

CBoardField::Found CBoardField::FindProblem() const {
    const QString text = m_pEdit->text();
    const std::size_t limit = BoardLines::LimitOfLine(m_nLine);
    const auto bytes = static_cast<std::size_t>(text.toUtf8().size());
    if (bytes > limit)
        return {Kind::OverLimit,
                QStringLiteral("%1 bytes, over the limit of %2").arg(bytes).arg(limit)};
    if (text.isEmpty())
        return {};
    const ScreenFit::Fit fit =
        ScreenFit::Measure(ScreenFit::BoxOfLine(m_nLine), text, m_screen, m_view);
    if (!fit.bFits && m_view.bWrap && ScreenFit::BoxOfLine(m_nLine) != ScreenFit::Box::Category) {
        return {Kind::TooWide,
                QStringLiteral("does not fit its half of a %1x%2 screen even on more lines in "
                               "smaller type: the room sees only \"%3\"")
                    .arg(m_screen.width())
                    .arg(m_screen.height())
                    .arg(fit.shown)};
    }
    if (!fit.bFits) {
        return {Kind::TooWide,
                QStringLiteral("%1 px wide, its box %2 px on a %3x%4 screen: the room sees only "
                               "\"%5\"")
                    .arg(fit.nTextWidth)
                    .arg(fit.nBoxWidth)
                    .arg(m_screen.width())
                    .arg(m_screen.height())
                    .arg(fit.shown)};
    }
    return {};
}

void CBoardField::UpdateCounter() {
    const auto bytes = m_pEdit->text().toUtf8().size();
    m_pCounter->setText(QStringLiteral("%1/%2").arg(bytes).arg(BoardLines::LimitOfLine(m_nLine)));
    const Found problem = FindProblem();
    m_strProblem = problem.text;
    ShowMarks(problem.kind);
    // The whole text, for one longer than its field.
    m_pEdit->setToolTip(PlainToolTip(m_pEdit->text()));
}

// Red is for the byte limit alone; a text too wide for the screen has its own mark.
void CBoardField::ShowMarks(Kind kind) {
    QPalette palette = m_pCounter->palette();
    palette.setColor(QPalette::WindowText, kind == Kind::OverLimit
                                               ? WarningColour()
                                               : QWidget::palette().color(QPalette::WindowText));
    m_pCounter->setPalette(palette);
    m_pCounter->setToolTip(kind == Kind::OverLimit ? PlainToolTip(m_strProblem) : QString());
    m_pFitMark->setVisible(kind == Kind::TooWide);
    m_pFitMark->setToolTip(kind == Kind::TooWide
                               ? PlainToolTip(QStringLiteral("Too wide: ") + m_strProblem)
                               : QString());
}

QString CBoardField::PlainToolTip(const QString& text) {
    if (text.isEmpty())
        return {};
    // Tool tips guess at markup; a board's text is never markup.
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(text.toHtmlEscaped());
}

bool CBoardField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_pEdit)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn)
        emit Focused(m_nLine);
    if (event->type() == QEvent::ShortcutOverride) {
        // Undo and Redo belong to the board's one history, not to the field.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && m_pasteHandler &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
        m_pasteHandler(QGuiApplication::clipboard()->text()))
        return true;
    return QWidget::eventFilter(watched, event);
}
