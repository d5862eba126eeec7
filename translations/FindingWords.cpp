#include "FindingWords.h"

#include "Translations.h"

QString FindingWords::SeverityName(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return CTranslations::Translate("FindingWords", "error");
    case Severity::Warning:
        return CTranslations::Translate("FindingWords", "warning");
    case Severity::Note:
        break;
    }
    return CTranslations::Translate("FindingWords", "note");
}
