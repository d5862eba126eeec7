// quizmora-editor: writes and previews question files for Quizmora.
#include "DisplayProbe.h"
#include "EditorCommandLine.h"
#include "EditorWindow.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    const EditorCommandLine commandLine = EditorCommandLine::Parse(argc, argv);
    if (const auto status = CCommandLineParser::Answer(commandLine, EditorCommandLine::Texts()))
        return *status;

    if (const std::optional<std::string> problem = DisplayProbe::Problem()) {
        std::fprintf(stderr, "quizmora-editor: %s\n", problem->c_str());
        return 1;
    }

    int toolkitArgc = CCommandLineParser::ToolkitArgc(argc);
    QApplication application(toolkitArgc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quizmora"));
    QApplication::setApplicationName(QStringLiteral("quizmora-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quizmora Editor"));
    QApplication::setApplicationVersion(QStringLiteral(QUIZMORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quizmora.editor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon32.png")));

    CEditorWindow window;
    if (commandLine.file)
        window.StartWithFile(QString::fromLocal8Bit(commandLine.file->c_str()));
    window.resize(1280, 800);
    window.show();
    return application.exec();
}
