#pragma once

#include "ScreenFit.h"

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// A label of the room's screens whose text is always shown whole: in smaller
// type where it is too wide or too tall for the label, then on more lines
// (ScreenFit::FitWhole). The text is plain, and text() stays the text as set.
// Each line is centred or left-aligned and the lines stand at the top, in
// the middle or at the bottom, as the label's alignment says.
class CFittedLabel final : public QLabel {
    Q_OBJECT

public:
    explicit CFittedLabel(QWidget* parent = nullptr);

    // The lines as they are drawn now, and their type.
    QStringList ShownLines() const;
    QFont ShownFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ScreenFit::Wrapped& FittedNow() const;

    // What the fit was worked out for; a change of any redoes it.
    mutable QString m_strFittedText;
    mutable QSize m_fittedSize;
    mutable QFont m_fittedFont;
    mutable std::optional<ScreenFit::Wrapped> m_fitted;
};
