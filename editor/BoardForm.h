#pragma once

#include "RoomView.h"

#include "BoardField.h"
#include "BoardLines.h"

#include <QSize>
#include <QWidget>

#include <array>

// The form laid out like the board: four category fields across the top and
// under each its four cells, $100 to $400, each with a clue and a response
// field. The tab order is the order of the file's lines.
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

signals:
    void Edited(int line);
    void Focused(int line);

private:
    std::array<CBoardField*, BoardLines::LINE_COUNT> m_fields{};
};
