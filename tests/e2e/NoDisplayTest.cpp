// The programs started where no window can open: over ssh, from cron, in a
// container. Each says so in one line and ends with status 1; the checker
// needs no display at all.
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The defaults describe a failed run, so a program that never finished fails the bCrashed check in
// both tests.
struct ProgramRun {
    int status = -1;
    bool bCrashed = true;
    QByteArray out;
    QByteArray err;
};

// The display list alternates names and values, and is applied after the inherited display
// settings are removed. With DISPLAY and :4093 the loop inserts one pair at index 0 and stops at
// index 2; a name left without a value is ignored.
ProgramRun RunWithout(const QString& program, const QStringList& arguments,
                      const QStringList& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, because a value such as offscreen would let a Qt program start
    // without any display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    for (qsizetype index = 0; index + 1 < display.size(); index += 2)
        environment.insert(display[index], display[index + 1]);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    // Also false when the program could not be started, so that case returns the defaults as well.
    if (!process.waitForFinished(15000)) {
        process.kill();
        process.waitForFinished(1000);
        return run;
    }
    run.bCrashed = process.exitStatus() != QProcess::NormalExit;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

struct DisplayCase {
    QStringList display;
    const char* problem;
};

TEST(NoDisplay, GameAndEditorSayWhyInOneLine) {
    QTemporaryDir runtime;
    // The runtime folder is new and empty, so no socket called wayland-93 can be found in it,
    // whatever the machine running the test has open.
    const DisplayCase cases[] = {
        {{}, "cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        {{"DISPLAY", ":4093"}, "cannot open a display (no X server answers on DISPLAY=:4093)"},
        {{"WAYLAND_DISPLAY", "wayland-93", "XDG_RUNTIME_DIR", runtime.path()},
         "cannot open a display (no compositor answers on WAYLAND_DISPLAY=wayland-93)"},
    };
    const QStringList programs = {QStringLiteral(QUIZMORA_BINARY), QStringLiteral(QUIZMORA_EDITOR)};
    for (const QString& program : programs) {
        // The part after the last slash, which is the prefix each program is expected to put
        // before its message.
        const QString name = program.section(QLatin1Char('/'), -1);
        for (const DisplayCase& testCase : cases) {
            // Run both with no arguments and with a question file, as the answer must be the same
            // either way.
            for (const QStringList& arguments :
                 {QStringList{},
                  QStringList{QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm")}}) {
                const ProgramRun run = RunWithout(program, arguments, testCase.display);
                const QString what = name + QLatin1Char(' ') + testCase.display.join(' ');
                EXPECT_FALSE(run.bCrashed) << qPrintable(what);
                EXPECT_EQ(run.status, 1) << qPrintable(what);
                // Compares the whole of stderr, so a second line, such as a warning from a
                // library, fails the test too.
                EXPECT_EQ(QString::fromLocal8Bit(run.err), name + QStringLiteral(": ") +
                                                               QLatin1String(testCase.problem) +
                                                               QLatin1Char('\n'))
                    << qPrintable(what);
                EXPECT_TRUE(run.out.isEmpty()) << qPrintable(what);
            }
        }
    }
}

TEST(NoDisplay, TheCheckerNeedsNone) {
    for (const QStringList& arguments :
         {QStringList{QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm")},
          QStringList{"--screen", "1920x1080", "--screen", "800x600",
                      QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/science.qzm")}}) {
        const ProgramRun run = RunWithout(QStringLiteral(QUIZMORA_CHECKER), arguments, {});
        EXPECT_FALSE(run.bCrashed);
        // Both 0 and 1 are accepted, since this test is about running without a display and not
        // about the verdict on the questions.
        EXPECT_LE(run.status, 1) << qPrintable(arguments.join(' '));
        // Naming a question file shows that the checker got as far as reporting on its input.
        EXPECT_TRUE(run.out.contains("science.qzm") || run.out.contains("capitals.qzm"));
        EXPECT_FALSE(run.err.contains("display")) << run.err.constData();
    }
}

} // namespace
