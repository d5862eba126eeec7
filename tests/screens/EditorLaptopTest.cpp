// The editor on a laptop's screen, 1366x768 or 1024x768: it opens within the
// screen, the field with the cursor shows its whole text, its
// preview reads and, fitted, shows the whole screen with its cut-off marks;
// what the fields show is what a save writes, and the marks and the status
// line say what is wrong, or that there is nothing yet.
#include "BoardField.h"
#include "BoardForm.h"
#include "BoardPreview.h"
#include "BoardSteps.h"
#include "BoardTransfer.h"
#include "EditorPlacement.h"
#include "EditorTestSupport.h"
#include "EditorWindow.h"
#include "ProblemList.h"
#include "ScreenTestSupport.h"

#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

// Readable failures.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace ScreenTest;

class EditorOnALaptop : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        EditorTest::UseScratchSettings(m_dir.path());
        ASSERT_TRUE(ScreenSize() == QSize(1366, 768) || ScreenSize() == QSize(1024, 768))
            << ScreenSize().width() << "x" << ScreenSize().height();
        EditorPlacement::Show(m_window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    CBoardField* Field(int line) const { return m_window.Form()->Field(line); }
    QRect Available() const { return m_window.screen()->availableGeometry(); }

    static QRect GlobalRect(const QWidget* widget) {
        return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
    }

    void TypeInto(int line, const QString& text) {
        EditorTest::TypeInto(Field(line)->Edit(), text);
    }

    QTemporaryDir m_dir;
    CEditorWindow m_window;
};

TEST_F(EditorOnALaptop, OpensWithinTheScreenStatusLineAndProblemsInSight) {
    EXPECT_TRUE(Available().contains(m_window.frameGeometry()))
        << m_window.frameGeometry().width() << "x" << m_window.frameGeometry().height();
    const auto* status = m_window.findChild<QLabel*>(QStringLiteral("StatusLine"));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(Available().contains(GlobalRect(status)));
    const auto* dock = m_window.findChild<QDockWidget*>(QStringLiteral("FindingsDock"));
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(Available().contains(GlobalRect(dock)));
    EXPECT_GE(dock->height(), 60) << "the problem list has no room";
}

TEST_F(EditorOnALaptop, ThePreviewStartsWideEnoughToRead) {
    const auto* pane = m_window.findChild<QScrollArea*>(QStringLiteral("PreviewPane"));
    ASSERT_NE(pane, nullptr);
    EXPECT_GE(pane->width(), 480);
    EXPECT_TRUE(Available().contains(GlobalRect(pane)));
}

TEST_F(EditorOnALaptop, FittedThePreviewShowsTheWholeScreenAndTheCutMark) {
    m_window.SetPreviewZoom(0);
    TypeInto(4, QStringLiteral("A clue far too wide for one line of the projector's screen"));
    ASSERT_TRUE(Field(4)->HasProblem());
    QApplication::processEvents();
    const auto* pane = m_window.findChild<QScrollArea*>(QStringLiteral("PreviewPane"));
    ASSERT_NE(pane, nullptr);
    QWidget* viewport = pane->viewport();
    const CBoardPreview* preview = m_window.Preview();
    EXPECT_TRUE(QRect(QPoint(0, 0), viewport->size())
                    .contains(QRect(preview->mapTo(viewport, QPoint(0, 0)), preview->size())))
        << "the pane cuts the preview: " << preview->width() << " in " << viewport->width();
    const QImage shown = viewport->grab().toImage();
    EXPECT_GT(CountColour(shown, shown.rect(), CBoardPreview::CutColour()), 0)
        << "no cut-off mark in sight";
}

// A field shows a few words of a clue: the one with the cursor shows the
// whole of it above the board, on as many lines as it takes, and follows the
// typing and the cursor.
TEST_F(EditorOnALaptop, TheFieldWithTheCursorShowsItsWholeText) {
    QLabel* whole = m_window.Form()->findChild<QLabel*>(QStringLiteral("WholeText"));
    ASSERT_NE(whole, nullptr) << "nothing shows a clue whole";
    TypeInto(0, QStringLiteral("Capitals"));
    QString clue = QStringLiteral("It stands on the left bank of the Seine, was built for the "
                                  "fair of 1889 and was to be taken down after twenty years, but "
                                  "its radio mast saved it; what is it?");
    while (clue.toUtf8().size() < 255)
        clue += QLatin1Char('!');
    const int line = 4;
    TypeInto(line, clue);
    QApplication::processEvents();
    ASSERT_LT(Field(line)->Edit()->width(),
              Field(line)->Edit()->fontMetrics().horizontalAdvance(clue))
        << "the field holds the clue whole by itself";
    EXPECT_EQ(whole->text(), QStringLiteral("Capitals $100 clue: ") + clue);
    EXPECT_TRUE(whole->isVisible());
    EXPECT_GE(whole->height(), whole->heightForWidth(whole->width())) << "its last lines are cut";
    EXPECT_TRUE(Available().contains(GlobalRect(whole)));
    // The board stays in sight beside it, down to the last response.
    EXPECT_TRUE(Available().contains(GlobalRect(Field(35)->Edit())));
    EXPECT_GE(Field(35)->Edit()->height(), Field(35)->Edit()->sizeHint().height());

    Field(line + 1)->Edit()->setFocus();
    EXPECT_EQ(whole->text(), QStringLiteral("Capitals $100 response: "));
    TypeInto(line + 1, QStringLiteral("The Eiffel Tower"));
    EXPECT_EQ(whole->text(), QStringLiteral("Capitals $100 response: The Eiffel Tower"));
    m_window.Steps()->Stack()->undo();
    EXPECT_EQ(whole->text(), QStringLiteral("Capitals $100 response: ") + Field(line + 1)->Text());
}

TEST_F(EditorOnALaptop, AnEmptyBoardIsCalledEmpty) {
    EXPECT_TRUE(m_window.StatusText().startsWith(QStringLiteral("The board is empty")))
        << qPrintable(m_window.StatusText());
    TypeInto(0, QStringLiteral("Capitals"));
    EXPECT_TRUE(m_window.StatusText().startsWith(QStringLiteral("Every line is within its limit")))
        << qPrintable(m_window.StatusText());
    TypeInto(0, QString());
    QTest::keyClick(Field(0)->Edit(), Qt::Key_Backspace);
    EXPECT_TRUE(m_window.StatusText().startsWith(QStringLiteral("The board is empty")));
}

// A cell with line breaks, pasted or imported, shows in its field as the save
// writes it, and the problem list says so.
TEST_F(EditorOnALaptop, LineBreaksInABroughtCellBecomeSpacesAtOnce) {
    QByteArray table;
    for (int cell = 0; cell < 16; ++cell) {
        table += "Cat " + QByteArray::number(cell / 4) + ",$" +
                 QByteArray::number(100 * (cell % 4 + 1)) + ",Clue " + QByteArray::number(cell) +
                 ",Response " + QByteArray::number(cell) + "\n";
    }
    table.replace("Clue 5,", "\"Two\nlines\",");
    table.replace("Response 9\n", "\"Three\r\nmore\rlines\"\n");
    const QString csv = m_dir.filePath(QStringLiteral("board.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Category,Value,Clue,Response\n" + table);
    file.close();
    m_window.Transfer()->SetFileChooser(
        [&csv](QWidget*, CBoardTransfer::Kind, bool, const QString&) { return csv; });

    const auto check = [this](const char* how) {
        // Cell 5 is the second of column 1; cell 9 the second of column 2.
        const int clue5 = 4 + 2 * 5;
        const int response9 = 4 + 2 * 9 + 1;
        EXPECT_EQ(Field(clue5)->Text(), QStringLiteral("Two lines")) << how;
        EXPECT_EQ(Field(response9)->Text(), QStringLiteral("Three  more lines")) << how;
        const QStringList problems = EditorTest::Texts(m_window.FindingsList());
        EXPECT_EQ(problems.filter(QStringLiteral("line breaks are now spaces")).size(), 2)
            << how << ": " << qPrintable(problems.join('\n'));
        EXPECT_EQ(problems.filter(QStringLiteral("Line %1, ").arg(clue5 + 1)).size(), 1) << how;
    };
    m_window.Transfer()->ImportCsv();
    check("imported");

    AnswerBox(QStringLiteral("UnsavedChanges"), QMessageBox::Discard);
    m_window.NewBoard();
    // As a spreadsheet copies it: cells apart by tabs.
    ASSERT_TRUE(m_window.Transfer()->PasteBoard(QString::fromUtf8(table).replace(',', '\t')));
    check("pasted");
}

TEST_F(EditorOnALaptop, TextPastedIntoOneFieldKeepsToOneLine) {
    QGuiApplication::clipboard()->setText(QStringLiteral("The Seine\nflows\r\nthrough it"));
    Field(4)->Edit()->setFocus();
    QTest::keyClick(Field(4)->Edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Field(4)->Text(), QStringLiteral("The Seine flows  through it"));
    EXPECT_EQ(m_window.Document().Line(4), Field(4)->Text());
    EXPECT_TRUE(m_window.isWindowModified());
}

} // namespace
