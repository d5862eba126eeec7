/*
 * Keeps the recent paths and the last folder in QSettings and reads them back at each use, so no
 * second copy can drift from them. Remember writes both and then rebuilds the menu, whose entries
 * only emit Chosen.
 */
#include "RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

const QString FILES_KEY = QStringLiteral("recentFiles");
const QString FOLDER_KEY = QStringLiteral("lastFolder");

} // namespace

CRecentFiles::CRecentFiles(QMenu* menu, QObject* parent) : QObject(parent), m_pMenu(menu) {
    Rebuild();
}

QStringList CRecentFiles::Files() const {
    return QSettings().value(FILES_KEY).toStringList();
}

QString CRecentFiles::LastFolder() const {
    return QSettings().value(FOLDER_KEY).toString();
}

void CRecentFiles::Remember(const QString& path) {
    QStringList files = Files();
    // A known path moves to the front instead of appearing twice. Paths are compared as text, so
    // two spellings of one file count as two.
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > COUNT)
        files.removeLast();
    QSettings settings;
    settings.setValue(FILES_KEY, files);
    settings.setValue(FOLDER_KEY, QFileInfo(path).absolutePath());
    Rebuild();
}

void CRecentFiles::Rebuild() {
    m_pMenu->clear();
    const QStringList files = Files();
    for (int i = 0; i < files.size(); ++i) {
        // The lambda takes its own copy, as the list is gone when an entry is chosen.
        const QString path = files[i];
        // Numbered, so each entry has a key of its own.
        const QString label = QStringLiteral("&%1 %2").arg(i + 1).arg(
            QDir::toNativeSeparators(path).replace(QLatin1Char('&'), QStringLiteral("&&")));
        m_pMenu->addAction(label, this, [this, path] { emit Chosen(path); });
    }
    m_pMenu->setEnabled(!files.isEmpty());
}
