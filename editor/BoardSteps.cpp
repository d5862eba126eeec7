/*
 * Turns edits to the board into commands on one QUndoStack, reaching the board through two
 * callbacks: m_read fetches all its lines and m_apply puts lines back with a line to focus. Typing
 * is recorded after the fact, while a whole-board change is made by pushing its command, since
 * QUndoStack::push calls redo at once. The two moves work out the swapped board and the new focus
 * line, then hand both to Change. Commands keep a reference to the CBoardSteps whose stack owns
 * them.
 */
#include "BoardSteps.h"

#include "BoardRearrangement.h"

namespace {

// Other commands keep Qt's default id of -1, so the stack offers mergeWith typing steps only,
// which the static_cast there relies on.
constexpr int TYPING_ID = 1;

BoardRearrangement::Lines ToUtf8(const CBoardSteps::Lines& lines) {
    BoardRearrangement::Lines utf8;
    for (std::size_t line = 0; line < lines.size(); ++line)
        utf8[line] = lines[line].toStdString();
    return utf8;
}

CBoardSteps::Lines FromUtf8(const BoardRearrangement::Lines& utf8) {
    CBoardSteps::Lines lines;
    for (std::size_t line = 0; line < utf8.size(); ++line)
        lines[line] = QString::fromStdString(utf8[line]);
    return lines;
}

} // namespace

// A run of typing in one field. The field already shows it when the step is
// made, so the first redo does nothing.
class CBoardSteps::CTyping final : public QUndoCommand {
public:
    CTyping(CBoardSteps& steps, int line, QString before, QString after)
        : QUndoCommand(QStringLiteral("Typing")), m_steps(steps), m_nLine(line),
          m_strBefore(std::move(before)), m_strAfter(std::move(after)) {}

    int id() const override { return TYPING_ID; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* typing = static_cast<const CTyping*>(other);
        if (typing->m_nLine != m_nLine)
            return false;
        // The earlier step keeps its own m_strBefore: "a" to "ab" merged with "ab" to "abc" undoes
        // straight from "abc" to "a".
        m_strAfter = typing->m_strAfter;
        return true;
    }
    void undo() override { Put(m_strBefore); }
    void redo() override {
        if (m_bDone)
            Put(m_strAfter);
        m_bDone = true;
    }

private:
    // Reads the board afresh and replaces one line, so the other lines stay as they are now.
    void Put(const QString& text) {
        Lines lines = m_steps.m_read();
        lines[static_cast<std::size_t>(m_nLine)] = text;
        m_steps.m_apply(lines, m_nLine);
    }

    CBoardSteps& m_steps;
    int m_nLine;
    QString m_strBefore;
    QString m_strAfter;
    bool m_bDone = false;
};

// A change to the whole board, taken back whole.
class CBoardSteps::CBoardChange final : public QUndoCommand {
public:
    CBoardChange(CBoardSteps& steps, const QString& name, Lines before, Lines after, int focusLine)
        : QUndoCommand(name), m_steps(steps), m_before(std::move(before)),
          m_after(std::move(after)), m_nFocusLine(focusLine) {}

    void undo() override { m_steps.m_apply(m_before, m_nFocusLine); }
    void redo() override { m_steps.m_apply(m_after, m_nFocusLine); }

private:
    CBoardSteps& m_steps;
    Lines m_before;
    Lines m_after;
    int m_nFocusLine;
};

CBoardSteps::CBoardSteps(std::function<Lines()> read, Apply apply, QObject* parent)
    : QObject(parent), m_read(std::move(read)), m_apply(std::move(apply)) {}

void CBoardSteps::RecordTyping(int line, const QString& before, const QString& after) {
    if (before != after)
        m_stack.push(new CTyping(*this, line, before, after));
}

// The pushed command's first redo puts the lines on the board, so nothing is applied here. An
// unchanged board gets no step, which would be an undo with no visible effect.
bool CBoardSteps::Change(const Lines& lines, const QString& name, int focusLine) {
    const Lines before = m_read();
    if (before == lines)
        return false;
    m_stack.push(new CBoardChange(*this, name, before, lines, focusLine));
    return true;
}

bool CBoardSteps::MoveCategory(int line, int direction) {
    const int column = BoardLines::ColumnOfLine(line);
    BoardRearrangement::Lines lines = ToUtf8(m_read());
    // The swap works on a copy, so a refused move leaves both the board and the history untouched.
    if (!BoardRearrangement::SwapColumns(lines, column, column + direction))
        return false;
    // The focus follows the text it was in.
    const int cell = BoardLines::CellOfLine(line);
    // This holds when line is a category, for which CellOfLine is negative. A clue or response
    // keeps its row and its kind in the new column.
    int focus = BoardLines::CategoryLine(column + direction);
    if (cell >= 0) {
        const int moved = CellOf(column + direction, CellRow(cell));
        focus = BoardLines::KindOfLine(line) == BoardLines::Kind::Clue
                    ? BoardLines::ClueLine(moved)
                    : BoardLines::ResponseLine(moved);
    }
    // Swapping two columns with the same texts also gives false, because Change finds nothing to
    // record.
    return Change(FromUtf8(lines),
                  direction < 0 ? QStringLiteral("Move Category Left")
                                : QStringLiteral("Move Category Right"),
                  focus);
}

bool CBoardSteps::MoveCell(int line, int direction) {
    const int cell = BoardLines::CellOfLine(line);
    // A category line belongs to no cell and cannot move up or down.
    if (cell < 0)
        return false;
    const int column = CellColumn(cell);
    const int row = CellRow(cell);
    BoardRearrangement::Lines lines = ToUtf8(m_read());
    if (!BoardRearrangement::SwapCells(lines, column, row, row + direction))
        return false;
    const int moved = CellOf(column, row + direction);
    const int focus = BoardLines::KindOfLine(line) == BoardLines::Kind::Clue
                          ? BoardLines::ClueLine(moved)
                          : BoardLines::ResponseLine(moved);
    return Change(FromUtf8(lines),
                  direction < 0 ? QStringLiteral("Move Cell Up") : QStringLiteral("Move Cell Down"),
                  focus);
}
