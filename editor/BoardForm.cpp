#include "BoardForm.h"

#include "BoardText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int CATEGORY_LINES = static_cast<int>(BoardText::CATEGORY_COUNT);

int ClueLine(int column, int row) {
    return CATEGORY_LINES + 2 * (4 * column + row);
}

} // namespace

CBoardForm::CBoardForm(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    for (int column = 0; column < 4; ++column) {
        auto* category =
            new CBoardField(column, QStringLiteral("Category %1").arg(column + 1), this);
        m_fields[static_cast<std::size_t>(column)] = category;
        grid->addWidget(category, 0, column);
        for (int row = 0; row < 4; ++row) {
            auto* cell = new QGroupBox(QStringLiteral("$%1").arg(100 * (row + 1)), this);
            cell->setObjectName(QStringLiteral("cell%1").arg(4 * column + row));
            auto* stack = new QVBoxLayout(cell);
            const int clue = ClueLine(column, row);
            auto* clueField = new CBoardField(clue, QStringLiteral("Clue"), cell);
            auto* responseField = new CBoardField(clue + 1, QStringLiteral("Response"), cell);
            stack->addWidget(clueField);
            stack->addWidget(responseField);
            m_fields[static_cast<std::size_t>(clue)] = clueField;
            m_fields[static_cast<std::size_t>(clue + 1)] = responseField;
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
