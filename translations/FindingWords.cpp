/*
 * Puts into words, in the host's language, how grave a finding is and which board line it
 * concerns. LineRole asks BoardLines for the line's kind and column, then names a category by
 * number, or a cell by its category, value and kind.
 */
#include "FindingWords.h"

#include "BoardLines.h"
#include "BoardText.h"
#include "DisplayText.h"
#include "Translations.h"

namespace {

QString Text(const char* source) {
    return CTranslations::Translate("FindingWords", source);
}

QString CategoryNumber(int column) {
    //: A category's line, or a category with no name, by its place from 1 to 4.
    return Text(QT_TRANSLATE_NOOP("FindingWords", "category %1")).arg(column + 1);
}

} // namespace

QString FindingWords::SeverityName(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return CTranslations::Translate("FindingWords", "error");
    case Severity::Warning:
        return CTranslations::Translate("FindingWords", "warning");
    case Severity::Note:
        break;
    }
    // Also answers for a severity outside the three named ones.
    return CTranslations::Translate("FindingWords", "note");
}

std::string FindingWords::LineRole(const BoardText& board, int line) {
    const BoardLines::Kind kind = BoardLines::KindOfLine(line);
    if (kind == BoardLines::Kind::Category)
        return CategoryNumber(line).toStdString();
    const int column = BoardLines::ColumnOfLine(line);
    const std::string shown = DisplayText::BoardBytesToUtf8(board.categories[column]);
    // A view into shown, which must therefore outlive it.
    const std::string_view name = DisplayText::TrimWhiteSpace(shown);
    const QString category =
        name.empty() ? CategoryNumber(column) : QString::fromUtf8(name.data(), name.size());
    const QString value = QString::number(CellValue(BoardLines::CellOfLine(line)));
    //: %1 is the category; %2 the cell's value in dollars.
    const QString role = kind == BoardLines::Kind::Clue
                             ? Text(QT_TRANSLATE_NOOP("FindingWords", "%1 $%2 clue"))
                             : Text(QT_TRANSLATE_NOOP("FindingWords", "%1 $%2 response"));
    // Both places are filled in one call, so a category name that itself holds "%2" is left as it
    // is.
    return role.arg(category, value).toStdString();
}
