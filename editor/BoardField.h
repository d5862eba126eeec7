#pragma once

#include "RoomView.h"
#include "ScreenLayout.h"

#include "ScreenFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

// One line of the board being edited: a text field and, beside it, its byte
// count against the line's limit. The count turns to the warning colour when
// the text is over the limit; a text that would not fit the projector's
// screen gets a mark of its own beside the count.
class CBoardField final : public QWidget {
    Q_OBJECT

public:
    CBoardField(int line, const QString& placeholder, QWidget* parent = nullptr);

    QLineEdit* Edit() const { return m_pEdit; }
    QLabel* Counter() const { return m_pCounter; }
    QLabel* FitMark() const { return m_pFitMark; }

    QString Text() const { return m_pEdit->text(); }
    // Sets the text as loaded: no undo step, no change signal.
    void Load(const QString& text);
    void SetScreen(QSize screen);
    // Judges the text as the game shows it with --fit and --wrap.
    void SetRoomView(RoomView view);

    // The first problem of this line, or an empty text; worked out whenever
    // the text or the screen changes.
    const QString& Problem() const { return m_strProblem; }
    bool HasProblem() const { return !m_strProblem.isEmpty(); }

    static QColor WarningColour();
    static QColor TooWideColour();
    // A tool tip that shows text as it is, markup and all.
    static QString PlainToolTip(const QString& text);

    // Offered every paste first: a block copied from a spreadsheet fills the
    // whole board. Returns whether it took the text.
    using PasteHandler = std::function<bool(const QString& text)>;
    void SetPasteHandler(PasteHandler handler) { m_pasteHandler = std::move(handler); }

signals:
    void Edited(int line);
    // The text was set as loaded.
    void Loaded(int line);
    void Focused(int line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Kind { None, OverLimit, TooWide };
    struct Found {
        Kind kind = Kind::None;
        QString text;
    };
    Found FindProblem() const;
    void UpdateCounter();
    bool MakeOneLine();
    void ShowMarks(Kind kind);

    int m_nLine;
    QLineEdit* m_pEdit;
    QLabel* m_pCounter;
    QLabel* m_pFitMark;
    QSize m_screen = ScreenLayout::STANDARD_SCREEN;
    RoomView m_view;
    QString m_strProblem;
    PasteHandler m_pasteHandler;
};
