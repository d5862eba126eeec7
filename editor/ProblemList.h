#pragma once

#include <QListWidget>
#include <QString>
#include <QVector>

#include <functional>

class CBoardForm;

// One list of what would go wrong, kept up to date as the host types: first
// the findings of the file or table the board came from, then, line by line,
// texts over their limit or too wide for the screen, empty fields, control
// bytes and characters no screen font draws. Activating one goes to its line.
class CProblemList final : public QListWidget {
    Q_OBJECT

public:
    // A finding of the source, and its line (1-based; 0 for none).
    struct SourceItem {
        QString text;
        int line;
    };
    // "Capitals $100 clue" for a 0-based line.
    using RoleOfLine = std::function<QString(int line)>;

    CProblemList(const CBoardForm& form, RoleOfLine roleOf, QWidget* parent = nullptr);

    void SetSourceItems(QVector<SourceItem> items);
    // Looks at every line of the form again.
    void Refresh();

    // The problems of one line's text, worded for the list.
    QStringList ProblemsOfLine(int line) const;

signals:
    void LineChosen(int line);

private:
    void AddItem(const QString& text, int line, bool bHeading = false);

    const CBoardForm& m_form;
    RoleOfLine m_roleOf;
    QVector<SourceItem> m_sourceItems;
};
