#pragma once

#include "RoomView.h"

#include "ScreenFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

// One line of the board being edited: a text field and, beside it, its byte
// count against the line's limit. The count turns to the warning colour when
// the text is over the limit or would not fit the projector's screen.
class CBoardField final : public QWidget {
    Q_OBJECT

public:
    CBoardField(int line, const QString& placeholder, QWidget* parent = nullptr);

    QLineEdit* Edit() const { return m_pEdit; }
    QLabel* Counter() const { return m_pCounter; }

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
    // A tool tip that shows text as it is, markup and all.
    static QString PlainToolTip(const QString& text);

    // Offered every paste first: a block copied from a spreadsheet fills the
    // whole board. Returns whether it took the text.
    using PasteHandler = std::function<bool(const QString& text)>;
    void SetPasteHandler(PasteHandler handler) { m_pasteHandler = std::move(handler); }

signals:
    void Edited(int line);
    void Focused(int line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString FindProblem() const;
    void UpdateCounter();

    int m_nLine;
    QLineEdit* m_pEdit;
    QLabel* m_pCounter;
    QSize m_screen{1024, 768};
    RoomView m_view;
    QString m_strProblem;
    PasteHandler m_pasteHandler;
};
