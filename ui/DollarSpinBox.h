#pragma once

#include <QSpinBox>

// A spin box of dollars that shows its amount as the board does, "-$400"
// and not "$-400". The host may type the amount with or without its dollar
// sign, the minus before or after it.
class CDollarSpinBox final : public QSpinBox {
    Q_OBJECT

public:
    explicit CDollarSpinBox(QWidget* parent = nullptr);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& pos) const override;
};
