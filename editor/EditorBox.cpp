/*
 * Builds each box from the caller's list of buttons, runs it modally and returns the standard
 * button pressed; Tell is Ask with a single OK.
 */
#include "EditorBox.h"

#include <QPushButton>

namespace EditorBox {

QMessageBox::StandardButton Ask(QWidget* parent, const QString& name, QMessageBox::Icon icon,
                                const QString& title, const QString& text,
                                std::initializer_list<Button> buttons,
                                QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    box.setObjectName(name);
    // A file name or a category that looks like markup would otherwise be shown as rich text.
    box.setTextFormat(Qt::PlainText);
    for (const Button& button : buttons)
        box.addButton(button.role)->setText(button.label);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void Tell(QWidget* parent, const QString& name, QMessageBox::Icon icon, const QString& title,
          const QString& text) {
    Ask(parent, name, icon, title, text, {{QMessageBox::Ok, QStringLiteral("&OK")}},
        QMessageBox::Ok);
}

} // namespace EditorBox
