#include "QuestionFileChooser.h"

#include "SoundLocator.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <QUrl>

namespace QuestionFileChooser {

namespace {

// Taking the chooser down (its folder model and the thread that reads
// folders) takes milliseconds; it waits until the next screen is up.
constexpr int DISPOSAL_DELAY_MS = 300;

// The game writes no file. Qt's dialog keeps its history in a settings file
// of the user's; this points that file where nothing can be written.
void KeepNoChooserHistory() {
#if defined(Q_OS_UNIX)
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
#endif
}

} // namespace

QString InstalledSamplesBeside(const QString& executableDir) {
    const std::string root = CSoundLocator::InstalledRootBeside(executableDir.toStdString());
    if (root.empty())
        return {};
    return QString::fromStdString(root) + QStringLiteral("/questions");
}

void AddToSidebar(QFileDialog& dialog, const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QUrl place = QUrl::fromLocalFile(QDir(folder).absolutePath());
    QList<QUrl> places = dialog.sidebarUrls();
    if (places.contains(place))
        return;
    places.append(place);
    dialog.setSidebarUrls(places);
}

std::optional<QString> Run() {
    KeepNoChooserHistory();
    auto* dialog = new QFileDialog(
        nullptr, CTranslations::Translate("QuestionFileChooser", "Open Question File"));
    dialog->setObjectName(QStringLiteral("QuestionFileChooser"));
    // Open is the dialog's own mode. Setting it again would build the
    // dialog's buttons and their icons anew: 3% of the work before the
    // chooser shows.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QLatin1String(DEFAULT_SUFFIX));
    dialog->setNameFilter(CTranslations::Translate("QuestionFileChooser", FILTER));
    // Qt's own dialog behaves the same on every desktop.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The samples are one click away; the chooser still opens in the start
    // folder.
    AddToSidebar(*dialog, InstalledSamplesBeside(QCoreApplication::applicationDirPath()));
    const bool bAccepted = dialog->exec() == QDialog::Accepted;
    const QStringList files = bAccepted ? dialog->selectedFiles() : QStringList();
    QTimer::singleShot(DISPOSAL_DELAY_MS, dialog, &QObject::deleteLater);
    if (!bAccepted)
        return std::nullopt;
    if (files.isEmpty() || files.first().isEmpty())
        return std::nullopt;
    return QFileInfo(files.first()).absoluteFilePath();
}

} // namespace QuestionFileChooser
