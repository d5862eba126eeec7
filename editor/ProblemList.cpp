/*
 * Rebuilds the whole list at each refresh from the stored findings of the source and a new check
 * of each form line. Each row carries a 1-based line number under Qt::UserRole, or 0 when it leads
 * nowhere, and activation turns that into the 0-based LineChosen. SetSourceItems refreshes by
 * itself; after a change in the form, Refresh has to be called, since nothing here watches the
 * fields.
 */
#include "ProblemList.h"

#include "BoardForm.h"
#include "BoardLines.h"
#include "GlyphCheck.h"
#include "QuestionFileDiagnosis.h"
#include "ScreenFit.h"

CProblemList::CProblemList(const CBoardForm& form, RoleOfLine roleOf, QWidget* parent)
    : QListWidget(parent), m_form(form), m_roleOf(std::move(roleOf)) {
    setObjectName(QStringLiteral("Findings"));
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const int line = item->data(Qt::UserRole).toInt();
        if (line > 0)
            emit LineChosen(line - 1);
    });
}

void CProblemList::SetSourceItems(QVector<SourceItem> items) {
    m_sourceItems = std::move(items);
    Refresh();
}

QStringList CProblemList::ProblemsOfLine(int line) const {
    const CBoardField* field = m_form.Field(line);
    const QString text = field->Text();
    QStringList problems;
    // An empty field gets this one entry alone, whatever the field itself reports.
    if (text.isEmpty()) {
        problems << QStringLiteral("empty");
        return problems;
    }
    if (field->HasProblem())
        problems << field->Problem();
    // The view passed below points into this array, so it has to be a named variable that outlives
    // the call.
    const QByteArray utf8 = text.toUtf8();
    const std::string controls = CQuestionFileDiagnosis::DescribeControlBytes(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (!controls.empty())
        problems << QString::fromStdString(controls);
    const QString missing =
        GlyphCheck::MissingCharacters(ScreenFit::FontOf(ScreenFit::BoxOfLine(line)), text);
    if (!missing.isEmpty()) {
        problems << QStringLiteral("has characters the game's fonts cannot draw: %1; the room "
                                   "sees a box in their place")
                        .arg(QString::fromStdString(GlyphCheck::Describe(missing)));
    }
    return problems;
}

void CProblemList::Refresh() {
    // clear() loses the current row, so its number is taken first.
    const int row = currentRow();
    clear();
    if (!m_sourceItems.isEmpty())
        AddItem(QStringLiteral("Where the board came from:"), 0, true);
    for (const SourceItem& item : m_sourceItems)
        AddItem(item.text, item.line);
    // The heading waits for the first problem, so a board without any shows no heading.
    bool bHeading = false;
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        for (const QString& problem : ProblemsOfLine(line)) {
            if (!bHeading)
                AddItem(QStringLiteral("The board as it stands:"), 0, true);
            bHeading = true;
            AddItem(QStringLiteral("Line %1, %2: %3").arg(line + 1).arg(m_roleOf(line), problem),
                    line + 1);
        }
    }
    // If the list has shrunk, the last row is taken: index 7 in a list now 5 long becomes 4. No
    // earlier row, or an empty list, gives -1, which selects nothing.
    setCurrentRow(std::min(row, count() - 1));
}

void CProblemList::AddItem(const QString& text, int line, bool bHeading) {
    auto* item = new QListWidgetItem(text, this);
    item->setData(Qt::UserRole, line);
    // The full text, for lines too long for the pane.
    item->setToolTip(
        QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(text.toHtmlEscaped()));
    if (bHeading) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        // Leaving out the selectable flag keeps a heading from being picked like a finding.
        item->setFlags(Qt::ItemIsEnabled);
    }
}
