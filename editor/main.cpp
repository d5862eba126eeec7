// quizmora-editor: writes and previews question files for Quizmora.
#include "EditorWindow.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* USAGE = "usage: quizmora-editor [--help] [--version] [FILE]";

} // namespace

int main(int argc, char** argv) {
    const char* file = nullptr;
    bool bOptionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (!bOptionsEnded && argument == "--") {
            bOptionsEnded = true;
        } else if (!bOptionsEnded && (argument == "--help" || argument == "-h")) {
            std::printf("%s\n\nWrites Quizmora question files (*.qzm), checks every line as the "
                        "game will\nshow it, and previews the projector's screen. With FILE it "
                        "opens that file.\n",
                        USAGE);
            return 0;
        } else if (!bOptionsEnded && argument == "--version") {
            std::printf("quizmora-editor %s\n", QUIZMORA_VERSION);
            return 0;
        } else if (!bOptionsEnded && argument.size() > 1 && argument.front() == '-') {
            std::fprintf(stderr, "quizmora-editor: unknown option '%s'\n%s\n", argv[i], USAGE);
            return 2;
        } else if (file != nullptr) {
            std::fprintf(stderr, "quizmora-editor: one file at a time\n%s\n", USAGE);
            return 2;
        } else {
            file = argv[i];
        }
    }

    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quizmora"));
    QApplication::setApplicationName(QStringLiteral("quizmora-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quizmora Editor"));
    QApplication::setApplicationVersion(QStringLiteral(QUIZMORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quizmora-editor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon32.png")));

    CEditorWindow window;
    if (file != nullptr)
        window.StartWithFile(QString::fromLocal8Bit(file));
    window.resize(1280, 800);
    window.show();
    return application.exec();
}
