#pragma once

#include "ScreenFit.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

// A read-only text box, yellow on blue, with no border: each line centred,
// never wrapped, and a line wider than the box shown from its beginning. The
// text is always plain; markup shows as the characters it is made of.
class CColorEdit final : public QWidget {
    Q_OBJECT

public:
    explicit CColorEdit(int controlId, QWidget* parent = nullptr);

    // "\r\n" (or a lone CR or LF) breaks the line.
    void SetText(const QString& text);
    // Bytes from a question file, decoded for display.
    void SetBoardBytes(const char* bytes);
    const QString& Text() const { return m_strText; }
    const QStringList& Lines() const { return m_lines; }

    // A line wider than the box goes onto more lines, in smaller type where
    // they do not fit, and the lines stand in the middle of the box.
    void SetWrap(bool bWrap);
    // Wrapped, no more lines than this however many the box holds (a
    // category's header); 0 for as many as it holds.
    void SetMaxLines(int maxLines);
    // A line wider than the box is drawn in smaller type.
    void SetShrinkToFit(bool bShrink);
    // The text is shown whole from the top of the box, never cut: smaller
    // where a line is too wide, then on more lines (ScreenFit::FitWhole).
    void SetWhole(bool bWhole);
    // The lines as they are drawn now, and their type.
    QStringList ShownLines() const;
    QFont ShownFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The box looks the same with the focus as without.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    void PaintWrapped(QPainter& painter, int top);
    const ScreenFit::Wrapped& WrappedNow() const;

    QString m_strText;
    QStringList m_lines;
    bool m_bWrap = false;
    bool m_bShrink = false;
    bool m_bWhole = false;
    int m_nMaxLines = 0;
    // Worked out when first drawn after a change of text, size or font.
    mutable std::optional<ScreenFit::Wrapped> m_wrapped;
};
