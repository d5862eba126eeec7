#pragma once

#include "BoardLines.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <array>
#include <functional>

// The board's one undo history. Typing in a field is a step (a run of typing
// in one field is one), and so is each change to the whole board: a pasted
// block, an imported table, a category moved, two cells swapped. Undo takes
// them back in the order they were made, whichever field has the focus.
class CBoardSteps final : public QObject {
    Q_OBJECT

public:
    using Lines = std::array<QString, BoardLines::LINE_COUNT>;
    // Puts lines on the board; focusLine is the line to show the host.
    using Apply = std::function<void(const Lines& lines, int focusLine)>;

    CBoardSteps(std::function<Lines()> read, Apply apply, QObject* parent = nullptr);

    // Typing has already changed the line; this remembers how to take it back.
    void RecordTyping(int line, const QString& before, const QString& after);
    // Puts lines on the board as one step named for the Edit menu; false
    // when they are the board already.
    bool Change(const Lines& lines, const QString& name, int focusLine = 0);

    // The category of line's column trades places with its neighbour
    // (direction -1 left, +1 right); the same for the cell of line in its
    // column (-1 up, +1 down). False when there is no neighbour.
    bool MoveCategory(int line, int direction);
    bool MoveCell(int line, int direction);

    QUndoStack* Stack() { return &m_stack; }
    // A new or opened board starts a new history.
    void Forget() { m_stack.clear(); }

private:
    class CTyping;
    class CBoardChange;

    std::function<Lines()> m_read;
    Apply m_apply;
    QUndoStack m_stack;
};
