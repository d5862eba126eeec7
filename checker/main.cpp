// quizmora-check: says what the game will make of question files.
#include "CheckerCommandLine.h"
#include "NightFileChecker.h"
#include "NightFileLoad.h"
#include "QuestionFileChecker.h"
#include "Translations.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

namespace {

int StatusOf(CQuestionFileChecker::Outcome outcome) {
    switch (outcome) {
    case CQuestionFileChecker::Outcome::PlaysAsWritten:
        return 0;
    case CQuestionFileChecker::Outcome::HasWarnings:
        return 1;
    case CQuestionFileChecker::Outcome::Unreadable:
        return 2;
    }
    return 2;
}

// The toolkit's own remarks (about the session, the fonts) are no findings.
void KeepToolkitQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "quizmora-check: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv) {
    // First, so that the usage, the help and every message are in the host's language.
    CTranslations::Process().LoadAsked(argc, argv);
    const CheckerCommandLine commandLine = CheckerCommandLine::Parse(argc, argv);
    if (const auto status = CCommandLineParser::Answer(commandLine, CheckerCommandLine::Texts()))
        return *status;

    // Fonts are measured without a display, and no window ever opens.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(&KeepToolkitQuiet);
    int toolkitArgc = CCommandLineParser::ToolkitArgc(argc);
    QGuiApplication application(toolkitArgc, argv);
    CTranslations::Process().Install();

    CQuestionFileChecker checker(commandLine.screens, commandLine.bShowBoard, stdout);
    checker.SetWrap(commandLine.bWrap);
    CNightFileChecker nights(checker, commandLine.screens, stdout);
    nights.SetWrap(commandLine.bWrap);
    int status = 0;
    for (const std::string& file : commandLine.files) {
        const auto outcome =
            NightFileLoad::IsNightPath(file) ? nights.Check(file) : checker.Check(file);
        status = std::max(status, StatusOf(outcome));
    }
    return status;
}
