#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

// The files opened or saved last, newest first, kept in the settings and
// listed in a menu; and the folder the host used last.
class CRecentFiles final : public QObject {
    Q_OBJECT

public:
    static constexpr int COUNT = 8;

    explicit CRecentFiles(QMenu* menu, QObject* parent = nullptr);

    QStringList Files() const;
    void Remember(const QString& path);
    // The folder of the file used last; empty before any.
    QString LastFolder() const;

signals:
    void Chosen(const QString& path);

private:
    void Rebuild();

    QMenu* m_pMenu;
};
