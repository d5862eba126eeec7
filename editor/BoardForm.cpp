/*
 * Builds the board's fields and files each under its line number, which the other methods use to
 * reach it. The constructor must fill the whole array before it connects signals and sets the tab
 * order, since both follow the stored pointers. Signals of the fields are passed on as the form's
 * own and also keep the label above the grid up to date. Screen, room view and paste handler are
 * simply handed to each field.
 */
#include "BoardForm.h"

#include "BoardLines.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using BoardLines::LINE_COUNT;

namespace {

// Room for a clue of the usual length without the form moving as the
// cursor goes from field to field.
constexpr int WHOLE_TEXT_LINES = 2;

} // namespace

CBoardForm::CBoardForm(QWidget* parent) : QWidget(parent) {
    auto* stack = new QVBoxLayout(this);
    m_pWholeText = new QLabel(this);
    m_pWholeText->setObjectName(QStringLiteral("WholeText"));
    // A board's text is never markup.
    m_pWholeText->setTextFormat(Qt::PlainText);
    m_pWholeText->setWordWrap(true);
    m_pWholeText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A minimum, not a fixed height: at a line spacing of 17 px the label keeps 34 px even when
    // empty, and a longer text can still make it grow.
    m_pWholeText->setMinimumHeight(WHOLE_TEXT_LINES * m_pWholeText->fontMetrics().lineSpacing());
    stack->addWidget(m_pWholeText);
    auto* grid = new QGridLayout;
    stack->addLayout(grid, 1);
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        auto* category = new CBoardField(BoardLines::CategoryLine(column),
                                         QStringLiteral("Category %1").arg(column + 1), this);
        m_fields[static_cast<std::size_t>(BoardLines::CategoryLine(column))] = category;
        grid->addWidget(category, 0, column);
        for (int row = 0; row < ROW_COUNT; ++row) {
            const int index = CellOf(column, row);
            auto* cell = new QGroupBox(QStringLiteral("$%1").arg(RowValue(row)), this);
            cell->setObjectName(QStringLiteral("cell%1").arg(index));
            auto* stack = new QVBoxLayout(cell);
            const int clue = BoardLines::ClueLine(index);
            const int response = BoardLines::ResponseLine(index);
            auto* clueField = new CBoardField(clue, QStringLiteral("Clue"), cell);
            auto* responseField = new CBoardField(response, QStringLiteral("Response"), cell);
            stack->addWidget(clueField);
            stack->addWidget(responseField);
            m_fields[static_cast<std::size_t>(clue)] = clueField;
            m_fields[static_cast<std::size_t>(response)] = responseField;
            // Grid row 0 holds the categories, so the cell of row 0 goes into grid row 1.
            grid->addWidget(cell, 1 + row, column);
        }
    }
    for (CBoardField* field : m_fields) {
        connect(field, &CBoardField::Edited, this, &CBoardForm::Edited);
        connect(field, &CBoardField::Focused, this, &CBoardForm::Focused);
        // Focus alone chooses the line shown. Edits and loads redraw that same line whichever
        // field they come from: a renamed category also changes the caption of a clue shown from
        // its column, and loading a board does not drag the label along to the last field.
        connect(field, &CBoardField::Focused, this, &CBoardForm::ShowWholeText);
        // Typed, loaded, undone: the shown text follows every change.
        for (const auto changed : {&CBoardField::Edited, &CBoardField::Loaded})
            connect(field, changed, this, [this] { ShowWholeText(m_nShownLine); });
    }
    // Links neighbours in pairs, 0 to 1, then 1 to 2, up to 34 to 35, hence the start at 1.
    for (int line = 1; line < LINE_COUNT; ++line)
        setTabOrder(Field(line - 1)->Edit(), Field(line)->Edit());
}

// "Capitals $100 clue: It stands on the left bank of the Seine ..."
void CBoardForm::ShowWholeText(int line) {
    // Remembered before the check, so that a later edit or load redraws the same state, including
    // the empty label for -1.
    m_nShownLine = line;
    if (line < 0) {
        m_pWholeText->clear();
        return;
    }
    // The view passed to RoleOfLine only borrows these bytes, so the array has to stay alive until
    // the call returns.
    const QByteArray category =
        Field(BoardLines::CategoryLine(BoardLines::ColumnOfLine(line)))->Text().toUtf8();
    QString role = QString::fromStdString(BoardLines::RoleOfLine(
        std::string_view(category.constData(), static_cast<std::size_t>(category.size())), line));
    // An empty role has no first character to raise.
    if (!role.isEmpty())
        role[0] = role[0].toUpper();
    m_pWholeText->setText(role + QStringLiteral(": ") + Field(line)->Text());
}

void CBoardForm::SetScreen(QSize screen) {
    for (CBoardField* field : m_fields)
        field->SetScreen(screen);
}

void CBoardForm::SetRoomView(RoomView view) {
    for (CBoardField* field : m_fields)
        field->SetRoomView(view);
}

// A line out of range is ignored, so the -1 of FirstProblemLine or FocusedLine can be passed
// straight in. Field itself checks nothing.
void CBoardForm::FocusLine(int line) {
    if (line >= 0 && line < LINE_COUNT)
        Field(line)->Edit()->setFocus(Qt::OtherFocusReason);
}

int CBoardForm::FirstProblemLine() const {
    for (int line = 0; line < LINE_COUNT; ++line) {
        if (Field(line)->HasProblem())
            return line;
    }
    return -1;
}

// Gives -1 also while another window is active, because no field has the focus then; the label
// goes on showing its last line.
int CBoardForm::FocusedLine() const {
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        if (Field(line)->Edit()->hasFocus())
            return line;
    }
    return -1;
}

// Each field keeps its own copy of the handler, so anything the handler refers to must live as
// long as the fields do.
void CBoardForm::SetPasteHandler(const CBoardField::PasteHandler& handler) {
    for (CBoardField* field : m_fields)
        field->SetPasteHandler(handler);
}
