/*
 * Gives each severity its lower-case word; a value outside the enum reads as "note".
 */
#include "Finding.h"

const char* SeverityName(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return "error";
    case Severity::Warning:
        return "warning";
    case Severity::Note:
        break;
    }
    return "note";
}
