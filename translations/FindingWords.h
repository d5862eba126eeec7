#pragma once

#include "Finding.h"

#include <QString>

// The words of the tools' findings' lines ("FILE:LINE: warning: text") in the
// host's language.
namespace FindingWords {

QString SeverityName(Severity severity);

} // namespace FindingWords
