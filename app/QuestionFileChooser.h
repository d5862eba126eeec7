#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class QFileDialog;

namespace QuestionFileChooser {

//: The file chooser's one filter; keep "(*.qzm)" as it is.
constexpr const char* FILTER = QT_TRANSLATE_NOOP("QuestionFileChooser", "Quizmora Files (*.qzm)");
constexpr const char* DEFAULT_SUFFIX = "qzm";

// The open-file dialog for a question file, with no owner. A typed name need
// not exist. Only an accepted dialog counts as a choice.
std::optional<QString> Run();

// The sample boards installed beside a program in executableDir.
QString InstalledSamplesBeside(const QString& executableDir);

// Puts the folder in the chooser's side bar when it exists, after the places
// already there. The folder the chooser shows stays as it is.
void AddToSidebar(QFileDialog& dialog, const QString& folder);

} // namespace QuestionFileChooser
