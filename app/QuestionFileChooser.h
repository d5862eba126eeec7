#pragma once

#include <QString>

#include <optional>

namespace QuestionFileChooser {

constexpr const char* FILTER = "Quizmora Files (*.qzm)";
constexpr const char* DEFAULT_SUFFIX = "qzm";

// The open-file dialog for a question file, with no owner. A typed name need
// not exist. Only an accepted dialog counts as a choice.
std::optional<QString> Run();

} // namespace QuestionFileChooser
