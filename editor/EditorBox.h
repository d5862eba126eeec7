#pragma once

#include <QMessageBox>
#include <QString>

#include <initializer_list>

// The editor's message boxes: plain text, a name tests find them by, and a
// mnemonic on every button, since the standard labels have none.
namespace EditorBox {

struct Button {
    QMessageBox::StandardButton role;
    QString label;
};

// Asks, and returns the role of the button pressed (Escape gives Cancel
// where there is one).
QMessageBox::StandardButton Ask(QWidget* parent, const QString& name, QMessageBox::Icon icon,
                                const QString& title, const QString& text,
                                std::initializer_list<Button> buttons,
                                QMessageBox::StandardButton defaultButton);

// Tells, with one OK button.
void Tell(QWidget* parent, const QString& name, QMessageBox::Icon icon, const QString& title,
          const QString& text);

} // namespace EditorBox
