#include "BoardForm.h"

#include "BoardLines.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using BoardLines::LINE_COUNT;

CBoardForm::CBoardForm(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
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
            grid->addWidget(cell, 1 + row, column);
        }
    }
    for (CBoardField* field : m_fields) {
        connect(field, &CBoardField::Edited, this, &CBoardForm::Edited);
        connect(field, &CBoardField::Focused, this, &CBoardForm::Focused);
    }
    for (int line = 1; line < LINE_COUNT; ++line)
        setTabOrder(Field(line - 1)->Edit(), Field(line)->Edit());
}

void CBoardForm::SetScreen(QSize screen) {
    for (CBoardField* field : m_fields)
        field->SetScreen(screen);
}

void CBoardForm::SetRoomView(RoomView view) {
    for (CBoardField* field : m_fields)
        field->SetRoomView(view);
}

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

int CBoardForm::FocusedLine() const {
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        if (Field(line)->Edit()->hasFocus())
            return line;
    }
    return -1;
}

void CBoardForm::SetPasteHandler(const CBoardField::PasteHandler& handler) {
    for (CBoardField* field : m_fields)
        field->SetPasteHandler(handler);
}
