// The editor's board-wide steps on the offscreen platform: a block pasted
// from a spreadsheet, categories and cells moved, tables imported and
// exported, the host's sheet exported and printed; each step one Undo.
#include "BoardField.h"
#include "BoardForm.h"
#include "BoardSteps.h"
#include "BoardTransfer.h"
#include "EditorTestSupport.h"
#include "EditorWindow.h"
#include "ScreenTestSupport.h"
#include "SheetExportDialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Readable failures.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace ScreenTest;

// The index is both the column and the category's line on the board, 0 to 3, so a changed order
// changes what the move tests expect.
const QStringList NAMES = {QStringLiteral("Capitals"), QStringLiteral("Instruments"),
                           QStringLiteral("Rivers"), QStringLiteral("Planets")};

// The board as a spreadsheet copies it: a row per cell, tabs between.
QString Rows(const QString& prefix = QStringLiteral("clue")) {
    // Cells run down a column before the next begins: cell 5 gives "Instruments", "$200", "clue 5"
    // and "response 5". The prefix changes the clues alone.
    QString text;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        text += QStringLiteral("%1\t$%2\t%3 %4\tresponse %4\n")
                    .arg(NAMES[CellColumn(cell)])
                    .arg(CellValue(cell))
                    .arg(prefix)
                    .arg(cell);
    return text;
}

// Matches what Rows writes with its default prefix; a test that passes another prefix can't
// compare with this.
QString Clue(int cell) {
    return QStringLiteral("clue %1").arg(cell);
}

QString Response(int cell) {
    return QStringLiteral("response %1").arg(cell);
}

// Gives each test a shown window with an empty board and a folder for its files. Tests work
// through keys and menu entries and read the result back from the fields, so they cover the whole
// way from the host's hand to the board.
class EditorBoardSteps : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        EditorTest::UseScratchSettings(m_dir.path());
        // Takes the place of the file dialogs, for imports and exports alike. The lambda reads
        // m_strChosen when it is called, so a test sets the path before it triggers a menu entry.
        m_window.Transfer()->SetFileChooser(
            [this](QWidget*, CBoardTransfer::Kind, bool, const QString&) { return m_strChosen; });
        m_window.resize(1200, 800);
        m_window.show();
        // Key presses and focus checks follow at once in the tests, so the window has to be on the
        // screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    QLineEdit* Edit(int line) { return m_window.Form()->Field(line)->Edit(); }
    QString Text(int line) { return Edit(line)->text(); }

    // The file closes when it goes out of scope on return, so its bytes are on disk before the
    // editor opens the path. A folder within the name must exist already.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A whole board in a question file of that name.
    QString WriteBoard(const QString& name) {
        QByteArray file;
        for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
            file += (line < 4 ? NAMES[line]
                     : BoardLines::KindOfLine(line) == BoardLines::Kind::Clue
                         ? Clue(BoardLines::CellOfLine(line))
                         : Response(BoardLines::CellOfLine(line)))
                        .toUtf8() +
                    "\r\n";
        return Write(name, file);
    }

    // A file that is missing or can't be opened reads as empty, so the caller's comparison fails
    // instead of the test breaking off here.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Sends a real Ctrl+V to the field, so the choice between filling the whole board and pasting
    // into this field alone is under test too. What the clipboard held before is lost.
    void PasteInto(int line, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Edit(line)->setFocus();
        QTest::keyClick(Edit(line), Qt::Key_V, Qt::ControlModifier);
    }

    // The line says only which field gets the keys, not what is undone: the steps belong to the
    // board as a whole. Tests pass a line other than the changed one to show that.
    void Undo(int line) { QTest::keyClick(Edit(line), Qt::Key_Z, Qt::ControlModifier); }
    void Redo(int line) {
        QTest::keyClick(Edit(line), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // Checks all 36 fields against Rows. Only clues take the prefix; responses read "response 0"
    // to "response 15" whatever it is.
    void ExpectTheRowsOnTheBoard(const QString& prefix = QStringLiteral("clue")) {
        for (int column = 0; column < COLUMN_COUNT; ++column)
            EXPECT_EQ(Text(column), NAMES[column]);
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            EXPECT_EQ(Text(BoardLines::ClueLine(cell)),
                      QStringLiteral("%1 %2").arg(prefix).arg(cell));
            EXPECT_EQ(Text(BoardLines::ResponseLine(cell)), Response(cell));
        }
    }

    void ExpectEmptyBoard() {
        for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
            EXPECT_TRUE(Text(line).isEmpty()) << line;
    }

    // The entry of that text in the menus of window, or of the fixture's.
    QAction* MenuAction(const QString& text, CEditorWindow* window = nullptr) {
        // Looks one level deep, in the menus of the menu bar, and expects each entry of the bar to
        // have a menu. The text must match exactly, with its ampersand and dots: "Import CSV"
        // finds nothing, "&Import CSV..." does.
        for (QAction* menu : (window != nullptr ? window : &m_window)->menuBar()->actions()) {
            for (QAction* action : menu->menu()->actions()) {
                if (action->text() == text)
                    return action;
            }
        }
        return nullptr;
    }

    // Declared before the window and so destroyed after it: the folder is still there while the
    // window closes.
    QTemporaryDir m_dir;
    CEditorWindow m_window;
    QString m_strChosen;
};

// The paste goes into a clue in the middle of the board, yet fills it from the first category on.
// Undo must also bring back the unmodified state, and redo works from another field than the one
// pasted into.
TEST_F(EditorBoardSteps, SixteenRowsPastedFillTheBoardAsOneStep) {
    PasteInto(BoardLines::ClueLine(5), Rows());
    ExpectTheRowsOnTheBoard();
    EXPECT_TRUE(m_window.isWindowModified());
    Undo(BoardLines::ClueLine(5));
    ExpectEmptyBoard();
    EXPECT_FALSE(m_window.isWindowModified());
    Redo(0);
    ExpectTheRowsOnTheBoard();
}

TEST_F(EditorBoardSteps, OneColumnOfThirtySixLinesFillsTheLinesInOrder) {
    QString column;
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
        column += QStringLiteral("line %1\r\n").arg(line + 1);
    PasteInto(0, column);
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
        EXPECT_EQ(Text(line), QStringLiteral("line %1").arg(line + 1));
    Undo(0);
    ExpectEmptyBoard();
}

// A single line without tabs is no board, so it gets the usual paste of a text field.
TEST_F(EditorBoardSteps, OtherTextIsPastedIntoTheFieldAlone) {
    PasteInto(4, QStringLiteral("It stands on the Seine"));
    EXPECT_EQ(Text(4), QStringLiteral("It stands on the Seine"));
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        if (line != 4) {
            EXPECT_TRUE(Text(line).isEmpty()) << line;
        }
    }
}

TEST_F(EditorBoardSteps, ABlockThatMakesNoBoardIsRefusedWithItsReasons) {
    QString rows = Rows();
    // The tabs around the match tie it to one row, that of cell 2. The fault then shows twice:
    // Capitals lacks its $300, and the third row has a value that is none of the board's.
    rows.replace(QStringLiteral("\t$300\tclue 2\t"), QStringLiteral("\t$350\tclue 2\t"));
    QString message;
    // Set up before the paste, because the modal box holds up PasteInto until someone answers it.
    // The text is copied out while the box still exists.
    WhenModal<QMessageBox>([&message](QMessageBox* box) {
        EXPECT_EQ(box->objectName(), QStringLiteral("BoardRefused"));
        message = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    PasteInto(4, rows);
    EXPECT_TRUE(message.contains(QStringLiteral("Line 1: Capitals has no row for $300")))
        << qPrintable(message);
    EXPECT_TRUE(message.contains(QStringLiteral("Line 3: the value \"$350\" is not 100")));
    // The other fifteen rows were good, but a block goes in whole or not at all.
    ExpectEmptyBoard();
}

TEST_F(EditorBoardSteps, TypingAfterAStepIsUndoneFirstWhereverTheFocusIs) {
    PasteInto(0, Rows());
    Edit(6)->setFocus();
    // Drops any selection and puts the cursor at the end, so the typing adds to "clue 1" and
    // doesn't replace it.
    Edit(6)->end(false);
    // Two key presses, but one step: a single undo below takes back both exclamation marks.
    QTest::keyClicks(Edit(6), QStringLiteral("!!"));
    EXPECT_EQ(Text(6), Clue(1) + QStringLiteral("!!"));
    // Undo with the focus elsewhere: the typing goes first, then the paste.
    Undo(20);
    EXPECT_EQ(Text(6), Clue(1));
    ExpectTheRowsOnTheBoard();
    Undo(20);
    ExpectEmptyBoard();
    // Redo goes the other way round: the first brings back the paste, the second the typing on top
    // of it.
    Redo(20);
    Redo(20);
    EXPECT_EQ(Text(6), Clue(1) + QStringLiteral("!!"));
}

// One case of the move test. The focus line has to be a clue's, as the test derives the cell from
// it and compares clue texts.
struct Move {
    const char* name;
    int focusLine;
    Qt::Key key;
    // What the focused column's first clue, or the focused cell's clue,
    // holds after the move, and where the focus went.
    int movedFrom;
    int focusAfter;
};

class EditorBoardMove : public EditorBoardSteps, public testing::WithParamInterface<Move> {};

TEST_P(EditorBoardMove, MovesTheTextsAndUndoesInOneStep) {
    PasteInto(0, Rows());
    const Move& move = GetParam();
    Edit(move.focusLine)->setFocus();
    QTest::keyClick(Edit(move.focusLine), move.key, Qt::AltModifier);
    const int cell = BoardLines::CellOfLine(move.focusLine);
    EXPECT_EQ(Text(BoardLines::ClueLine(cell)), Clue(move.movedFrom));
    EXPECT_EQ(Text(BoardLines::ResponseLine(cell)), Response(move.movedFrom));
    EXPECT_TRUE(Edit(move.focusAfter)->hasFocus());
    // The focus follows the text, not the place, so pressing the key again moves the same clue
    // further.
    EXPECT_EQ(Text(move.focusAfter), Clue(cell));
    Undo(move.focusAfter);
    ExpectTheRowsOnTheBoard();
}

// A category moved sideways shifts its cells by four, 5 to 1 or 9; a cell moved up or down shifts
// by one, 6 to 5 or 7. The name of each case becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditorBoardMove,
    testing::Values(
        // Instruments $200 clue (cell 5), its category moved left: Capitals' cell 1 comes in.
        Move{"CategoryLeft", BoardLines::ClueLine(5), Qt::Key_Left, 1, BoardLines::ClueLine(1)},
        Move{"CategoryRight", BoardLines::ClueLine(5), Qt::Key_Right, 9, BoardLines::ClueLine(9)},
        Move{"CellUp", BoardLines::ClueLine(6), Qt::Key_Up, 5, BoardLines::ClueLine(5)},
        Move{"CellDown", BoardLines::ClueLine(6), Qt::Key_Down, 7, BoardLines::ClueLine(7)}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the focus is on the name itself, a line that belongs to no cell, and the move works from
// there too.
TEST_F(EditorBoardSteps, MovingACategoryTakesItsName) {
    PasteInto(0, Rows());
    Edit(1)->setFocus();
    QTest::keyClick(Edit(1), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Text(1), NAMES[2]);
    EXPECT_EQ(Text(2), NAMES[1]);
    EXPECT_TRUE(Edit(2)->hasFocus());
}

TEST_F(EditorBoardSteps, NothingMovesPastTheEdge) {
    PasteInto(0, Rows());
    // The first and last category, the top and bottom cell of Capitals, and a name, which has
    // nothing above it. Down from cell 3 must not reach cell 4, which is the first of the next
    // category.
    for (const auto& [line, key] :
         {std::pair{0, Qt::Key_Left}, std::pair{3, Qt::Key_Right},
          std::pair{BoardLines::ClueLine(0), Qt::Key_Up},
          std::pair{BoardLines::ClueLine(3), Qt::Key_Down}, std::pair{2, Qt::Key_Up}}) {
        Edit(line)->setFocus();
        QTest::keyClick(Edit(line), key, Qt::AltModifier);
        ExpectTheRowsOnTheBoard();
    }
    // Only the paste is there to undo.
    EXPECT_EQ(m_window.Steps()->Stack()->count(), 1);
}

TEST_F(EditorBoardSteps, ImportCsvFillsTheBoardAndUndoTakesItBack) {
    // The import has to cope with semicolons between cells, a header, dollar signs before the
    // values, and line ends that differ between header and rows.
    QString table = QStringLiteral("Category;Value;Clue;Response\r\n") + Rows();
    table.replace(QLatin1Char('\t'), QLatin1Char(';'));
    m_strChosen = Write(QStringLiteral("board.csv"), table.toUtf8());
    MenuAction(QStringLiteral("&Import CSV..."))->trigger();
    ExpectTheRowsOnTheBoard();
    m_window.Steps()->Stack()->undo();
    ExpectEmptyBoard();
}

TEST_F(EditorBoardSteps, ImportOfATableThatMakesNoBoardLeavesTheBoard) {
    m_strChosen = Write(QStringLiteral("bad.csv"), "Category,Value\r\nCapitals,100\r\n");
    QString message;
    WhenModal<QMessageBox>([&message](QMessageBox* box) {
        message = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    MenuAction(QStringLiteral("&Import CSV..."))->trigger();
    EXPECT_TRUE(message.contains(QStringLiteral("Line 1: the first row is no header")))
        << qPrintable(message);
    ExpectEmptyBoard();
    // A refused import leaves no step behind, not even one that changes nothing, so a later undo
    // would still hit the host's own last change.
    EXPECT_EQ(m_window.Steps()->Stack()->count(), 0);
}

TEST_F(EditorBoardSteps, ExportCsvWritesTheBoardAsSaved) {
    PasteInto(0, Rows());
    m_strChosen = m_dir.filePath(QStringLiteral("out.csv"));
    MenuAction(QStringLiteral("&Export CSV..."))->trigger();
    // The export writes commas, values without the dollar sign and CR LF throughout: cell 0
    // becomes "Capitals,100,clue 0,response 0".
    QString expected = QStringLiteral("Category,Value,Clue,Response\r\n") + Rows();
    expected.replace(QLatin1Char('\t'), QLatin1Char(','))
        .replace(QStringLiteral(",$"), QStringLiteral(","));
    // The header ends in CR LF already, so the first replacement gives it a second CR; the next
    // one folds that back into a single line end.
    expected.replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
        .replace(QStringLiteral("\r\r\n"), QStringLiteral("\r\n"));
    EXPECT_EQ(QString::fromUtf8(Read(m_strChosen)), expected);
}

// The words of a PDF, without white space, as pdftotext reads them.
QString PdfText(const QString& pdf) {
    // The "-" sends the text to standard output. White space goes because a PDF may break or space
    // a text anywhere, so callers search for "clue5", not "clue 5".
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
    return QString::fromUtf8(process.readAllStandardOutput())
        .remove(QRegularExpression(QStringLiteral("\\s")));
}

// The paper pdfinfo reads from a PDF: "A4" or "letter".
QString PaperOf(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(process.waitForFinished(60000)) << "pdfinfo (poppler-utils) is needed";
    // From a line such as "Page size: 595 x 842 pts (A4)" this takes the word in brackets. With no
    // match the result is empty and the caller's comparison fails.
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:.*\\((\\w+)\\)"))
            .match(QString::fromUtf8(process.readAllStandardOutput()));
    return size.captured(1);
}

TEST_F(EditorBoardSteps, ExportSheetWritesEveryTextOfTheBoard) {
    PasteInto(0, Rows());
    const QString pdf = m_dir.filePath(QStringLiteral("sheet.pdf"));
    // Answers in place of the export dialog, with a path and A4. The path is captured by
    // reference, which holds because the export runs within this test.
    m_window.Transfer()->SetSheetChooser([&pdf](QWidget*, const QString&, const QPageSize&) {
        return CBoardTransfer::SheetChoice{pdf, QPageSize(QPageSize::A4)};
    });
    // The box that reports the saved sheet is modal, so its answer has to be ready before the
    // export starts.
    AnswerBox(QStringLiteral("SheetSaved"), QMessageBox::Ok);
    MenuAction(QStringLiteral("Export Host's &Sheet (PDF)..."))->trigger();
    const QString text = PdfText(pdf);
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        EXPECT_TRUE(text.contains(QStringLiteral("clue%1").arg(cell)));
        EXPECT_TRUE(text.contains(QStringLiteral("response%1").arg(cell)));
    }
    for (const QString& name : NAMES)
        EXPECT_TRUE(text.contains(name));
    // This board was pasted and never saved, so the sheet has no file name to show.
    EXPECT_TRUE(text.contains(QStringLiteral("Untitled")));
}

// Every clue below is cut off on one line of a 1024x768 screen but whole on
// more lines: the sheet marks them as the preview's check boxes show the room.
TEST_F(EditorBoardSteps, ExportSheetMarksTextsAsThePreviewShowsTheRoom) {
    PasteInto(0, Rows(QStringLiteral("A clue far too long to be shown on one line of the room's "
                                     "screen, number")));
    // Exports the board and counts the marks on the sheet, in the form PdfText gives them, without
    // spaces. Each call sets a chooser of its own, since the old one refers to the path of the
    // call before.
    const auto marksExported = [this](const QString& name) {
        const QString pdf = m_dir.filePath(name);
        m_window.Transfer()->SetSheetChooser([&pdf](QWidget*, const QString&, const QPageSize&) {
            return CBoardTransfer::SheetChoice{pdf, QPageSize(QPageSize::A4)};
        });
        AnswerBox(QStringLiteral("SheetSaved"), QMessageBox::Ok);
        MenuAction(QStringLiteral("Export Host's &Sheet (PDF)..."))->trigger();
        return PdfText(pdf).count(QStringLiteral("Cutoffat1024x768:readitaloud"));
    };
    // One mark for each of the 16 clues; the short responses get none.
    EXPECT_EQ(marksExported(QStringLiteral("one-line.pdf")), CELL_COUNT);
    auto* wrap = m_window.findChild<QCheckBox*>(QStringLiteral("WrapChoice"));
    ASSERT_NE(wrap, nullptr);
    // The same board, with the preview's choice alone changed: that has to be enough to take away
    // every mark.
    wrap->setChecked(true);
    EXPECT_EQ(marksExported(QStringLiteral("wrapped.pdf")), 0);
}

// The board's name with .pdf beside it, the paper the host picks, and a
// box that says where the sheet went.
TEST_F(EditorBoardSteps, ExportSheetOffersTheBoardsNameAndAPaperAndSaysWhereItSaved) {
    ASSERT_TRUE(m_window.OpenFile(WriteBoard(QStringLiteral("quiz night.qzm"))));
    const QString offered = m_dir.filePath(QStringLiteral("quiz night.pdf"));
    QString shownPath;
    // With no sheet chooser set, the real dialog opens. Its path is read before accepting, to see
    // what it offers unasked.
    WhenModal<CSheetExportDialog>([&shownPath](CSheetExportDialog* dialog) {
        shownPath = dialog->PathEdit()->text();
        const int letter = dialog->PaperBox()->findText(QStringLiteral("Letter"));
        ASSERT_GE(letter, 0);
        ASSERT_GE(dialog->PaperBox()->findText(QStringLiteral("A4")), 0);
        dialog->PaperBox()->setCurrentIndex(letter);
        dialog->accept();
    });
    QString said;
    AnswerBox(QStringLiteral("SheetSaved"), QMessageBox::Ok, &said);
    MenuAction(QStringLiteral("Export Host's &Sheet (PDF)..."))->trigger();
    // The dialog shows the path with the platform's separators, so it is turned back before
    // comparing.
    EXPECT_EQ(QDir::fromNativeSeparators(shownPath), offered);
    ASSERT_TRUE(QFile::exists(offered));
    EXPECT_EQ(PaperOf(offered), QStringLiteral("letter"));
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(offered))) << qPrintable(said);
    EXPECT_TRUE(said.contains(QStringLiteral("Letter"))) << qPrintable(said);
    // The sheet carries the file name of the board; its space is gone through PdfText.
    EXPECT_TRUE(PdfText(offered).contains(QStringLiteral("quiznight.qzm")));
}

// "&Save as:" is a mnemonic for the path, not a text with an ampersand.
TEST_F(EditorBoardSteps, ExportSheetLabelsThePathWithAMnemonic) {
    CSheetExportDialog dialog(&m_window, m_dir.filePath(QStringLiteral("a.pdf")),
                              QPageSize(QPageSize::A4));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QLabel* saveAs = nullptr;
    // Found by part of its text, so the label turns up however its ampersand is written; the exact
    // text is checked after that.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().contains(QStringLiteral("Save as")))
            saveAs = label;
    }
    ASSERT_NE(saveAs, nullptr);
    EXPECT_EQ(saveAs->text(), QStringLiteral("&Save as:"));
    // A QLabel treats the ampersand as a mnemonic only when it has a buddy, and the buddy is what
    // gets the focus on Alt+S.
    EXPECT_EQ(saveAs->buddy(), dialog.PathEdit()) << "the label shows its ampersand";
    // Puts the focus elsewhere first, so that only the mnemonic can have brought it to the path.
    dialog.PaperBox()->setFocus();
    QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(dialog.PathEdit()->hasFocus());
}

// A PDF already there is replaced only when the host says so; otherwise the
// dialog stays for another name.
TEST_F(EditorBoardSteps, ExportSheetAsksBeforeReplacingAPdf) {
    PasteInto(0, Rows());
    const QString pdf = Write(QStringLiteral("sheet.pdf"), "the host's own notes");
    bool bStillOpen = false;
    // Accepting asks about the existing file before it returns, so each answer is set up ahead of
    // its accept. Cancel comes first and has to leave both the dialog open and the file as it was;
    // Yes then lets it through.
    WhenModal<CSheetExportDialog>([&](CSheetExportDialog* dialog) {
        dialog->PathEdit()->setText(QDir::toNativeSeparators(pdf));
        QString asked;
        AnswerBox(QStringLiteral("ReplaceSheet"), QMessageBox::Cancel, &asked);
        dialog->accept();
        EXPECT_TRUE(asked.contains(QDir::toNativeSeparators(pdf))) << qPrintable(asked);
        bStillOpen = dialog->isVisible();
        EXPECT_EQ(Read(pdf), QByteArray("the host's own notes"));
        AnswerBox(QStringLiteral("ReplaceSheet"), QMessageBox::Yes);
        dialog->accept();
        // This box comes after the dialog has closed, once the sheet is written, so its answer is
        // set up last.
        AnswerBox(QStringLiteral("SheetSaved"), QMessageBox::Ok);
    });
    MenuAction(QStringLiteral("Export Host's &Sheet (PDF)..."))->trigger();
    EXPECT_TRUE(bStillOpen) << "a refused replacement ended the export";
    EXPECT_TRUE(Read(pdf).startsWith("%PDF"));
}

// The file dialogs of the exports offer the board's name beside the board,
// as the sheet's does; the imports look in the board's folder.
TEST_F(EditorBoardSteps, TableDialogsStartBesideTheBoard) {
    struct Case {
        const char* entry;
        QString offered;
    };
    const QString folder = m_dir.filePath(QStringLiteral("boards"));
    // Write doesn't create folders. A folder below the scratch one also shows that the dialogs
    // follow the board's place.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString board = WriteBoard(QStringLiteral("boards/quiz night.qzm"));
    const Case cases[] = {
        {"Expor&t XLSX...", QDir(folder).filePath(QStringLiteral("quiz night.xlsx"))},
        {"&Export CSV...", QDir(folder).filePath(QStringLiteral("quiz night.csv"))},
        {"Import &XLSX...", folder},
        {"&Import CSV...", folder}};
    // A window of its own, with the file dialogs a host gets.
    CEditorWindow window;
    ASSERT_TRUE(window.OpenFile(board));
    for (const Case& entry : cases) {
        QString offered;
        // A file mode of AnyFile marks a save dialog, whose selected file is the name on offer; an
        // open dialog offers no name, only its folder. Rejecting ends each entry without a file
        // written or read.
        WhenModal<QFileDialog>([&offered](QFileDialog* dialog) {
            offered = dialog->fileMode() == QFileDialog::AnyFile
                          ? dialog->selectedFiles().value(0)
                          : dialog->directory().absolutePath();
            dialog->reject();
        });
        QAction* action = MenuAction(QLatin1String(entry.entry), &window);
        ASSERT_NE(action, nullptr) << entry.entry;
        action->trigger();
        EXPECT_EQ(offered, entry.offered) << entry.entry;
    }
}

TEST_F(EditorBoardSteps, ExportXlsxAndImportXlsxBringTheBoardBack) {
    PasteInto(0, Rows());
    m_strChosen = m_dir.filePath(QStringLiteral("board.xlsx"));
    MenuAction(QStringLiteral("Expor&t XLSX..."))->trigger();
    // An XLSX file is a zip archive, and those begin with "PK".
    ASSERT_TRUE(Read(m_strChosen).startsWith("PK"));
    // Empties the board, so the texts checked after the import can't be left over from the paste.
    m_window.Steps()->Stack()->undo();
    ExpectEmptyBoard();
    MenuAction(QStringLiteral("Import &XLSX..."))->trigger();
    ExpectTheRowsOnTheBoard();
    m_window.Steps()->Stack()->undo();
    ExpectEmptyBoard();
}

TEST_F(EditorBoardSteps, AnImportSaysInTheStatusLineWhatItBrought) {
    PasteInto(0, Rows());
    // One response is taken out, so the counts of clues and responses differ and can't be mixed up
    // in the message.
    Edit(BoardLines::ResponseLine(2))->clear();
    for (const QString& name : {QStringLiteral("board.xlsx"), QStringLiteral("board.csv")}) {
        m_strChosen = m_dir.filePath(name);
        const bool bXlsx = name.endsWith(QStringLiteral(".xlsx"));
        MenuAction(bXlsx ? QStringLiteral("Expor&t XLSX...") : QStringLiteral("&Export CSV..."))
            ->trigger();
        // Clears what the export may have said, so the message compared below comes from the
        // import. The second round exports what the first one imported, so its counts are the
        // same.
        m_window.statusBar()->clearMessage();
        MenuAction(bXlsx ? QStringLiteral("Import &XLSX...") : QStringLiteral("&Import CSV..."))
            ->trigger();
        EXPECT_EQ(
            m_window.statusBar()->currentMessage(),
            QStringLiteral("Imported 4 categories, 16 clues and 15 responses from %1.").arg(name));
    }
}

TEST_F(EditorBoardSteps, ImportXlsxOfAFileThatIsNoSpreadsheetSaysWhy) {
    // Named as a workbook but holding plain CSV text: the content decides, not the ending.
    m_strChosen = Write(QStringLiteral("board.xlsx"), "Category,Value,Clue,Response\r\n");
    QString said;
    AnswerBox(QStringLiteral("ImportProblem"), QMessageBox::Ok, &said);
    MenuAction(QStringLiteral("Import &XLSX..."))->trigger();
    EXPECT_TRUE(said.contains(QStringLiteral("it is no spreadsheet file"))) << qPrintable(said);
    ExpectEmptyBoard();
}

TEST_F(EditorBoardSteps, ExportCsvSaysWhichFieldsASpreadsheetWouldChange) {
    PasteInto(0, Rows());
    // A spreadsheet opening the CSV would read this as the number 7 and drop the zeros. The notice
    // names the field by category, value and kind, and points to the XLSX export.
    Edit(BoardLines::ResponseLine(2))->setText(QStringLiteral("007"));
    m_strChosen = m_dir.filePath(QStringLiteral("board.csv"));
    QString said;
    AnswerBox(QStringLiteral("ExportNotice"), QMessageBox::Ok, &said);
    MenuAction(QStringLiteral("&Export CSV..."))->trigger();
    EXPECT_TRUE(said.contains(QStringLiteral("Capitals $300 response \"007\"")))
        << qPrintable(said);
    EXPECT_TRUE(said.contains(QStringLiteral("Export XLSX")));
}

TEST_F(EditorBoardSteps, PrintSheetPaintsThePrinterTheHostChose) {
    PasteInto(0, Rows());
    const QString pdf = m_dir.filePath(QStringLiteral("printed.pdf"));
    // Takes the place of the print dialog: it gets the function that paints the sheet and has to
    // call it with a device. A printer set to PDF output needs no real printer and leaves a file
    // to read.
    m_window.Transfer()->SetPrinting(
        [&pdf](QWidget*, const std::function<void(QPagedPaintDevice&)>& print) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            print(printer);
            return true;
        });
    MenuAction(QStringLiteral("Print Host's S&heet..."))->trigger();
    const QString text = PdfText(pdf);
    // The last category and the last response, so the painting got to the end of the board.
    EXPECT_TRUE(text.contains(QStringLiteral("Planets")));
    EXPECT_TRUE(text.contains(QStringLiteral("response15")));
}

TEST_F(EditorBoardSteps, PrintSheetAsksThroughThePrintDialog) {
    bool bAsked = false;
    // No printing function is set here, so the real dialog has to come up. Rejecting it ends the
    // entry without printing.
    WhenModal<QPrintDialog>([&bAsked](QPrintDialog* dialog) {
        bAsked = true;
        dialog->reject();
    });
    MenuAction(QStringLiteral("Print Host's S&heet..."))->trigger();
    EXPECT_TRUE(bAsked);
}

} // namespace
