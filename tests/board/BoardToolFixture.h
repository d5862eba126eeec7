/*
 * Makes board texts in memory, writes them to a temporary folder and runs a program there,
 * collecting its status and output. FileOf and CsvOf turn the same list of lines into a board file
 * and a CSV table, so that the two can describe one board. A test on BoardTool writes its input
 * with Fixture, runs the tool through Board or Sheet, then checks what is left with Contents and
 * ExpectOnly. The folder belongs to the fixture object, so each test has a new one.
 */
#pragma once

// The real quizmora-board run on small fixture files in a folder of their
// own, and the board texts those files are made of.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const QString BOARD = QStringLiteral(QUIZMORA_BOARD);

// Four categories, then clue and response in turn, 36 lines in all: cell 5 has its clue at 4 + 2 *
// 5 = 14 and its response at 15.
inline std::vector<std::string> BoardLines() {
    std::vector<std::string> lines = {"Capitals", "Instruments", "Rivers", "Planets"};
    for (int i = 0; i < 16; ++i) {
        lines.push_back("Clue " + std::to_string(i));
        lines.push_back("Response " + std::to_string(i));
    }
    return lines;
}

inline std::string FileOf(const std::vector<std::string>& lines) {
    std::string file;
    for (const std::string& line : lines)
        file += line + "\r\n";
    return file;
}

inline std::string CsvHeader() {
    return "Category,Value,Clue,Response\r\n";
}

// Needs all 36 lines. Cell 5 becomes Instruments,200,Clue 5,Response 5. Nothing is quoted, so a
// comma in a line would split its field.
inline std::string CsvOf(const std::vector<std::string>& lines) {
    std::string csv = CsvHeader();
    for (int cell = 0; cell < 16; ++cell)
        csv += lines[static_cast<std::size_t>(cell / 4)] + "," +
               std::to_string(100 * (cell % 4 + 1)) + "," +
               lines[static_cast<std::size_t>(4 + 2 * cell)] + "," +
               lines[static_cast<std::size_t>(5 + 2 * cell)] + "\r\n";
    return csv;
}

// A missing file and an empty one both give an empty result.
inline QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ToolRun {
    int status;
    QByteArray out;
    QStringList err;
};

class BoardTool : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    QString Fixture(const QString& name, const std::string& bytes) {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return PathOf(name);
    }

    // Only the names given remain in the folder: nothing half-written beside them.
    void ExpectOnly(QStringList names) const {
        // entryList sorts its names, so the caller may give them in any order.
        names.sort();
        EXPECT_EQ(
            QDir(m_dir.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            names);
    }

    ToolRun Start(const QString& program, const QStringList& arguments,
                  const QStringList& environmentChanges = {}) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // Applied last, so a test can override the settings above. Only the first = splits: A=b=c
        // sets A to b=c.
        for (const QString& change : environmentChanges)
            environment.insert(change.section(QLatin1Char('='), 0, 0),
                               change.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_dir.path());
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        // A crash gives -1, apart from the tool's own exit codes.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(),
                QString::fromUtf8(process.readAllStandardError())
                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts)};
    }

    ToolRun Board(const QStringList& arguments, const QStringList& environment = {}) const {
        return Start(BOARD, arguments, environment);
    }

    // The exit status of writing a board's sheet over pdf, with options.
    int Sheet(const QString& board, const QString& pdf, const QStringList& options = {}) const {
        return Board(QStringList{QStringLiteral("sheet"), board, QStringLiteral("-o"), pdf,
                                 QStringLiteral("--force")} +
                     options)
            .status;
    }

    QTemporaryDir m_dir;
};

} // namespace
