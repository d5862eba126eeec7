#pragma once

#include <QString>

#include <functional>

class QWidget;

// Asks the host for a file to open or to save as. Both start in the current
// file's folder, else the folder used last, else the sample boards; Save As
// offers the current file's name.
class CFileChooser final {
public:
    // Asks for a file name, starting at start (a folder, or for a save a
    // suggested path); empty for none. Tests answer for the host here.
    using Ask = std::function<QString(QWidget* parent, bool bSave, const QString& start)>;

    CFileChooser();
    void SetAsk(Ask ask) { m_ask = std::move(ask); }

    QString ToOpen(QWidget* parent, const QString& currentPath, const QString& lastFolder) const;
    // The path chosen ends in ".qzm".
    QString ToSave(QWidget* parent, const QString& currentPath, const QString& lastFolder) const;

    static QString StartFolder(const QString& currentPath, const QString& lastFolder);
    static QString WithSuffix(const QString& path);

private:
    static QString AskWithDialog(QWidget* parent, bool bSave, const QString& start);

    Ask m_ask;
};
