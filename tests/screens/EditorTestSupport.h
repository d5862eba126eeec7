#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTest>

// What the editor's screen tests share.
namespace EditorTest {

// Recent files and the preview's zoom go to a scratch settings folder.
inline void UseScratchSettings(const QString& folder) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QCoreApplication::setOrganizationName(QStringLiteral("Quizmora"));
    QCoreApplication::setApplicationName(QStringLiteral("quizmora-editor-test"));
}

inline QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Types into a field as the host does, over what it holds, key by key and
// with the text each key types, so any character goes in.
inline void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace EditorTest
