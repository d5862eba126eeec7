/*
 * Lets a QSpinBox show and read dollar amounts: textFromValue writes them, while validate and
 * valueFromText both parse through AmountOf, so they agree on what counts as a number.
 */
#include "DollarSpinBox.h"

#include "GameState.h"

#include <optional>

namespace {

// The digits and sign of a typed amount: one dollar sign dropped wherever
// it stands before the digits.
QString WithoutDollarSign(const QString& text) {
    QString number = text.trimmed();
    // "-$400" is looked at from position 1 and "$-400" from 0; both become "-400".
    const qsizetype dollar = number.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (number.mid(dollar, 1) == QStringLiteral("$"))
        number.remove(dollar, 1);
    return number;
}

std::optional<qint64> AmountOf(const QString& text) {
    bool bNumber = false;
    const qint64 amount = WithoutDollarSign(text).toLongLong(&bNumber);
    if (!bNumber)
        return std::nullopt;
    return amount;
}

} // namespace

CDollarSpinBox::CDollarSpinBox(QWidget* parent) : QSpinBox(parent) {}

QString CDollarSpinBox::textFromValue(int value) const {
    return QString::fromStdString(FormatDollars(value));
}

int CDollarSpinBox::valueFromText(const QString& text) const {
    // Text that holds no number keeps the current value.
    return static_cast<int>(AmountOf(text).value_or(value()));
}

QValidator::State CDollarSpinBox::validate(QString& input, int&) const {
    const QString number = WithoutDollarSign(input);
    // Half typed: nothing yet, or only the sign.
    if (number.isEmpty() || number == QStringLiteral("-"))
        return QValidator::Intermediate;
    // toLongLong would accept "+400", and the " 400" left over from "$ 400".
    if (number.contains(QLatin1Char('+')) || number.contains(QLatin1Char(' ')))
        return QValidator::Invalid;
    // Parsed in 64 bits, so an amount too large for int still compares rightly with the limits.
    const std::optional<qint64> amount = AmountOf(input);
    if (!amount || *amount < minimum() || *amount > maximum())
        return QValidator::Invalid;
    return QValidator::Acceptable;
}
