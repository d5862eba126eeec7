#pragma once

#include "RoomView.h"

#include "BoardField.h"
#include "BoardLines.h"

#include <QSize>
#include <QWidget>

class QLabel;

#include <array>

// The form laid out like the board: four category fields across the top and
// under each its four cells, $100 to $400, each with a clue and a response
// field. The tab order is the order of the file's lines. Above them the
// field with the cursor shows its whole text on as many lines as it takes:
// on a laptop's screen a field holds a few words of a clue.
class CBoardForm final : public QWidget {
    Q_OBJECT

public:
    explicit CBoardForm(QWidget* parent = nullptr);

    CBoardField* Field(int line) const { return m_fields[static_cast<std::size_t>(line)]; }
    void SetScreen(QSize screen);
    void SetRoomView(RoomView view);
    void FocusLine(int line);

    // The first line with a problem (0-based), or -1.
    int FirstProblemLine() const;
    // The line whose field has the focus, or -1.
    int FocusedLine() const;
    void SetPasteHandler(const CBoardField::PasteHandler& handler);
    QLabel* WholeText() const { return m_pWholeText; }

signals:
    void Edited(int line);
    void Focused(int line);

private:
    void ShowWholeText(int line);

    std::array<CBoardField*, BoardLines::LINE_COUNT> m_fields{};
    QLabel* m_pWholeText = nullptr;
    // The line whose text the whole text shows, or -1.
    int m_nShownLine = -1;
};
