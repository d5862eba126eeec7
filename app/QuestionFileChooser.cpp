#include "QuestionFileChooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace QuestionFileChooser {

namespace {

// The game writes no file. Qt's dialog keeps its history in a settings file
// of the user's; this points that file where nothing can be written.
void KeepNoChooserHistory() {
#if defined(Q_OS_UNIX)
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
#endif
}

} // namespace

std::optional<QString> Run() {
    KeepNoChooserHistory();
    QFileDialog dialog(nullptr, QStringLiteral("Open Question File"));
    dialog.setObjectName(QStringLiteral("QuestionFileChooser"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QLatin1String(DEFAULT_SUFFIX));
    dialog.setNameFilter(QLatin1String(FILTER));
    // Qt's own dialog behaves the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return std::nullopt;
    return QFileInfo(files.first()).absoluteFilePath();
}

} // namespace QuestionFileChooser
