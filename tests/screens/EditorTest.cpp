// The board editor on the offscreen platform: loading, counters, saving to
// exact bytes, the unsaved-changes question and the preview's pixels.
#include "BoardField.h"
#include "BoardForm.h"
#include "BoardPreview.h"
#include "BoardTransfer.h"
#include "Colors.h"
#include "EditorTestSupport.h"
#include "EditorWindow.h"
#include "PrivateTmpfs.h"
#include "ProblemList.h"
#include "ScreenTestSupport.h"
#include "SpecialFiles.h"

#include <QClipboard>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Readable failures.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace ScreenTest;

std::vector<std::string> SampleLines() {
    std::vector<std::string> lines = {"Capitals", "Instruments", "Rivers", "Planets"};
    for (int i = 0; i < 16; ++i) {
        lines.push_back("Clue " + std::to_string(i));
        lines.push_back("Response " + std::to_string(i));
    }
    return lines;
}

// Every line gets the ending, the last one too. With the default CR LF this is the form in which
// the editor saves, so a result of Join can be compared with a saved file byte for byte.
std::string Join(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + end;
    return bytes;
}

using EditorTest::Texts;

class Editor : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        EditorTest::UseScratchSettings(m_dir.path());
        m_window.SetFileChooser([this](QWidget*, bool bSave, const QString& start) {
            ++m_nChooserCalls;
            m_bLastChooserSaved = bSave;
            m_strChooserStart = start;
            return m_strChosen;
        });
        m_window.resize(1200, 800);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    // Writes the bytes just as given, replacing any earlier file of that name. A folder in the
    // name, such as "boards/", must exist already. It uses EXPECT because an ASSERT cannot stand
    // in a function that returns a value.
    QString Write(const QString& name, const std::string& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }

    // Opened without text mode, so line endings come back as they are on disk. A file that cannot
    // be opened gives no bytes, which differs from any board expected here.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    CBoardField* Field(int line) { return m_window.Form()->Field(line); }

    void TypeInto(int line, const QString& text) {
        EditorTest::TypeInto(Field(line)->Edit(), text);
    }

    QTemporaryDir m_dir;
    CEditorWindow m_window;
    QString m_strChosen;
    int m_nChooserCalls = 0;
    bool m_bLastChooserSaved = false;
    QString m_strChooserStart;
};

TEST_F(Editor, LoadsWhatTheGameWouldShowAndListsTheFindings) {
    std::vector<std::string> lines = SampleLines();
    // A lone E9 byte is é in Windows-1252 but is not valid UTF-8, so it brings both a converted
    // text in the field and a note in the list.
    lines[5] = "caf\xE9";             // Windows-1252
    lines[6] = std::string(300, 'k'); // over the limit
    lines.resize(30);                 // short
    const QString path = Write(QStringLiteral("odd.qzm"), "\xEF\xBB\xBF" + Join(lines, "\n"));
    ASSERT_TRUE(m_window.OpenFile(path));

    EXPECT_EQ(Field(0)->Text(), QStringLiteral("Capitals")) << "the mark is not part of the name";
    EXPECT_EQ(Field(5)->Text(), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(Field(6)->Text(), QString(255, QLatin1Char('k')));
    // Index 29 is 5 + 2 * 12, so the last of the 30 lines holds "Response 12". The fields from
    // index 30 on have no line in the file and stay empty.
    EXPECT_EQ(Field(29)->Text(), QStringLiteral("Response 12"));
    EXPECT_EQ(Field(30)->Text(), QString());
    EXPECT_EQ(m_window.CurrentPath(), path);

    const QStringList findings = Texts(m_window.FindingsList());
    EXPECT_TRUE(findings.contains(QStringLiteral(
        "Line 1: note: the file starts with a byte-order mark (EF BB BF): it becomes part of the "
        "name of category 1")))
        << qPrintable(findings.join('\n'));
    EXPECT_TRUE(findings.contains(QStringLiteral(
        "Line 7: warning: Capitals $200 clue is 300 bytes, over the limit of 255: the game shows "
        "only the first 255")));
    // Searches by a part of the text and asks for one hit: the short file is reported once, at its
    // last line, not once for each line it lacks.
    EXPECT_EQ(findings.filter(QStringLiteral("Line 30: warning: the file ends here")).size(), 1);
    EXPECT_EQ(findings
                  .filter(QStringLiteral("Line 6: note: Capitals $100 response is not valid "
                                         "UTF-8"))
                  .size(),
              1);
}

TEST_F(Editor, FocusStartsInTheFirstCategoryAndTabsGoInFileOrder) {
    ASSERT_TRUE(m_window.OpenFile(Write(QStringLiteral("b.qzm"), Join(SampleLines()))));
    // Keyboard focus is only reported for an active window, and on the offscreen platform there is
    // no user to activate it.
    QApplication::setActiveWindow(&m_window);
    EXPECT_EQ(QApplication::focusWidget(), Field(0)->Edit());
    // Goes from field to field by Tab alone. It stops at the first wrong step, since every later
    // one would start from the wrong field.
    for (int line = 1; line < 36; ++line) {
        TypeKey(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), Field(line)->Edit()) << "after line " << line;
    }
}

TEST_F(Editor, CountersCountUtf8BytesAndWarnPastTheLimitOrTheScreen) {
    ASSERT_TRUE(m_window.OpenFile(Write(QStringLiteral("b.qzm"), Join(SampleLines()))));
    const QColor normal = Field(0)->Counter()->palette().color(QPalette::WindowText);
    EXPECT_EQ(Field(0)->Counter()->text(), QStringLiteral("8/79"));
    EXPECT_NE(normal, CBoardField::WarningColour());
    EXPECT_TRUE(m_window.StatusText().startsWith(QStringLiteral("Every line is within its limit")));

    // 40 times é is 40 characters but 80 bytes in UTF-8, one over the limit of 79. A counter of
    // characters would show 40 and no warning.
    TypeInto(0, QString(40, QChar(0x00E9)));
    EXPECT_EQ(Field(0)->Counter()->text(), QStringLiteral("80/79"));
    EXPECT_EQ(Field(0)->Counter()->palette().color(QPalette::WindowText),
              CBoardField::WarningColour());
    EXPECT_EQ(m_window.StatusText(),
              QStringLiteral("Line 1, category 1: 80 bytes, over the limit of 79"));

    TypeInto(0, QStringLiteral("Capitals"));
    const QString wide = QStringLiteral("Wider than a small screen, not a big one");
    // This text is 40 bytes, far below a clue's limit of 255, so whatever is reported about it can
    // only come from its width on the screen.
    TypeInto(4, wide);
    // Red is the byte limit's; too wide for the screen has its own mark.
    EXPECT_EQ(Field(4)->Counter()->palette().color(QPalette::WindowText), normal);
    // The marks are named by line number from 1, so "fit5" belongs to the field at index 4.
    const auto* fitMark = Field(4)->findChild<QLabel*>(QStringLiteral("fit5"));
    ASSERT_NE(fitMark, nullptr) << "no mark for a text too wide";
    // isVisibleTo asks whether the mark would show within its field, so the answer does not depend
    // on whether the field itself is on show at the moment.
    EXPECT_TRUE(fitMark->isVisibleTo(Field(4)));
    EXPECT_TRUE(fitMark->toolTip().contains(QStringLiteral("on a 1024x768 screen")));
    EXPECT_FALSE(Field(0)->findChild<QLabel*>(QStringLiteral("fit1"))->isVisibleTo(Field(0)));
    EXPECT_TRUE(m_window.StatusText().startsWith(QStringLiteral("Line 5, Capitals $100 clue: ")))
        << qPrintable(m_window.StatusText());
    EXPECT_TRUE(m_window.StatusText().contains(QStringLiteral("on a 1024x768 screen")));

    // No text is touched here: a change of the screen alone must judge every field again and take
    // the mark and the status message back.
    m_window.SetScreen(QSize(1920, 1080));
    EXPECT_EQ(Field(4)->Counter()->palette().color(QPalette::WindowText), normal);
    EXPECT_FALSE(fitMark->isVisibleTo(Field(4)));
    EXPECT_TRUE(m_window.StatusText().startsWith(QStringLiteral("Every line is within its limit")));
}

TEST_F(Editor, SaveAndSaveAsWriteTheExactBytes) {
    const std::string original = Join(SampleLines());
    const QString path = Write(QStringLiteral("b.qzm"), original);
    ASSERT_TRUE(m_window.OpenFile(path));

    // A file in the normal form is written back byte for byte, with no notice.
    m_strChosen = m_dir.filePath(QStringLiteral("copy"));
    // No answer to a box has been set up, as a board already in the normal form must be saved
    // without a notice. The name chosen has no ending and gets .qzm.
    ASSERT_TRUE(m_window.SaveAs());
    EXPECT_TRUE(m_bLastChooserSaved);
    EXPECT_EQ(m_window.CurrentPath(), m_dir.filePath(QStringLiteral("copy.qzm")));
    EXPECT_EQ(Read(m_dir.filePath(QStringLiteral("copy.qzm"))),
              QByteArray::fromStdString(original));

    // Index 8 is "Clue 2". The ü becomes the two bytes C3 BC in the file, while the file opened
    // first must stay as it was.
    TypeInto(8, QStringLiteral("Tokyo is its capital \u00FC"));
    ASSERT_TRUE(m_window.Save());
    std::vector<std::string> expected = SampleLines();
    expected[8] = "Tokyo is its capital \xC3\xBC";
    EXPECT_EQ(Read(m_window.CurrentPath()), QByteArray::fromStdString(Join(expected)));
    EXPECT_EQ(Read(path), QByteArray::fromStdString(original)) << "Save As moved away from it";
    // Only SaveAs may ask for a name; the later Save goes straight to the file chosen then.
    EXPECT_EQ(m_nChooserCalls, 1);
    // The two are b.qzm and copy.qzm. A temporary file left with .qzm anywhere in its name would
    // make a third.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).filter(QStringLiteral(".qzm")).size(), 2)
        << "no temporary file is left behind";
}

TEST_F(Editor, SavingAFileOutOfFormTellsWhatChangesFirst) {
    std::vector<std::string> lines = SampleLines();
    lines[5] = "caf\xE9";
    // Three things are out of form at once: the LF endings, the byte that is not UTF-8 and a 37th
    // line. The notice has to name each of them.
    const std::string original = Join(lines, "\n") + "after the board\n";
    const QString path = Write(QStringLiteral("lf.qzm"), original);
    ASSERT_TRUE(m_window.OpenFile(path));

    QString notice;
    AnswerBox(QStringLiteral("SaveNotice"), QMessageBox::Cancel, &notice);
    EXPECT_FALSE(m_window.Save());
    EXPECT_EQ(Read(path), QByteArray::fromStdString(original)) << "cancelled, nothing written";
    EXPECT_TRUE(notice.contains(
        QStringLiteral("- The file ends lines with LF; saving ends every line with CR LF.")))
        << qPrintable(notice);
    EXPECT_TRUE(notice.contains(QStringLiteral("- Line 6 is not UTF-8; the game shows it as "
                                               "Windows-1252, and saving writes that text as "
                                               "UTF-8.")));
    EXPECT_TRUE(notice.contains(QStringLiteral(
        "- Line 37 comes after line 36; the game never reads it, and saving leaves it out.")));

    // The question comes again, since cancelling neither changed the file nor counted as consent.
    AnswerBox(QStringLiteral("SaveNotice"), QMessageBox::Save);
    EXPECT_TRUE(m_window.Save());
    // The é is now the two bytes C3 A9. Join with its default ending and no 37th line gives the
    // rest of what the notice announced.
    lines[5] = "caf\xC3\xA9";
    EXPECT_EQ(Read(path), QByteArray::fromStdString(Join(lines)));
}

TEST_F(Editor, TheNoticeNamesTheLinesAfterACtrlZAndCancelWritesNothing) {
    std::vector<std::string> lines = SampleLines();
    lines[9] += "\x1A";
    const std::string original = Join(lines);
    const QString path = Write(QStringLiteral("z.qzm"), original);
    ASSERT_TRUE(m_window.OpenFile(path));
    EXPECT_EQ(Field(9)->Text(), QStringLiteral("Response 2"));
    EXPECT_EQ(Field(10)->Text(), QString()) << "the game never shows what follows the Ctrl-Z";

    QString notice;
    AnswerBox(QStringLiteral("SaveNotice"), QMessageBox::Cancel, &notice);
    EXPECT_FALSE(m_window.Save());
    EXPECT_TRUE(notice.endsWith(QStringLiteral(
        "\n- Lines 11 to 36 come after a Ctrl-Z byte at line 10; the game never shows them, and "
        "saving leaves them out.")))
        << qPrintable(notice);
    EXPECT_EQ(Read(path), QByteArray::fromStdString(original)) << "cancelled, nothing written";
    // What the game does not show is reported, but it is no change made by the host, so opening
    // such a file does not make it unsaved.
    EXPECT_FALSE(m_window.isWindowModified());

    AnswerBox(QStringLiteral("SaveNotice"), QMessageBox::Save);
    ASSERT_TRUE(m_window.Save());
    // Cutting to 10 lines and growing back to 36 leaves 26 empty ones. The expected file thus
    // keeps all its line endings but none of the texts after the Ctrl-Z.
    lines.resize(10);
    lines[9] = "Response 2";
    lines.resize(36);
    EXPECT_EQ(Read(path), QByteArray::fromStdString(Join(lines))) << "just what the notice said";
    EXPECT_TRUE(Texts(m_window.FindingsList()).filter(QStringLiteral("Ctrl-Z")).isEmpty())
        << "the list speaks of the file as saved, not as opened";
}

TEST_F(Editor, AFieldCutBySavingShowsWhatWasSaved) {
    const QString path = Write(QStringLiteral("b.qzm"), Join(SampleLines()));
    ASSERT_TRUE(m_window.OpenFile(path));
    TypeInto(4, QString(300, QLatin1Char('k')));
    EXPECT_EQ(Field(4)->Counter()->text(), QStringLiteral("300/255"));
    QString notice;
    AnswerBox(QStringLiteral("SaveNotice"), QMessageBox::Save, &notice);
    ASSERT_TRUE(m_window.Save());
    EXPECT_TRUE(notice.contains(QStringLiteral("Line 5 is 300 bytes, over its limit of 255; saving "
                                               "keeps the first 255")))
        << qPrintable(notice);
    // The field must follow the file. If it still held 300 letters, the window would show a text
    // that differs from the one saved.
    EXPECT_EQ(Field(4)->Text(), QString(255, QLatin1Char('k')));
    EXPECT_EQ(Field(4)->Counter()->text(), QStringLiteral("255/255"));

    EXPECT_FALSE(m_window.isWindowModified());
    EXPECT_TRUE(m_window.close()) << "nothing left to save";
}

TEST_F(Editor, AnOverlongLineIsCutWithoutSplittingACharacter) {
    const QString path = Write(QStringLiteral("b.qzm"), Join(SampleLines()));
    ASSERT_TRUE(m_window.OpenFile(path));
    TypeInto(0, QString(40, QChar(0x00E9)));
    AnswerBox(QStringLiteral("SaveNotice"), QMessageBox::Save);
    ASSERT_TRUE(m_window.Save());
    const QByteArray saved = Read(path);
    // The limit of 79 bytes falls in the middle of the 40th é. 39 of them make 78 bytes, so the
    // cut stops one byte short of the limit and leaves no half character.
    EXPECT_EQ(saved.left(saved.indexOf("\r\n")), QString(39, QChar(0x00E9)).toUtf8());
}

TEST_F(Editor, UnsavedChangesAreAskedAboutBeforeTheyAreLost) {
    ASSERT_TRUE(m_window.OpenFile(Write(QStringLiteral("b.qzm"), Join(SampleLines()))));
    TypeInto(1, QStringLiteral("Tools"));

    AnswerBox(QStringLiteral("UnsavedChanges"), QMessageBox::Cancel);
    m_window.NewBoard();
    EXPECT_EQ(Field(1)->Text(), QStringLiteral("Tools")) << "cancel keeps the work";

    AnswerBox(QStringLiteral("UnsavedChanges"), QMessageBox::Cancel);
    // A file that could be opened is ready to be chosen, so that if cancelling did not stop Open,
    // the chooser would be called and the typed text replaced.
    m_strChosen = m_dir.filePath(QStringLiteral("b.qzm"));
    m_window.Open();
    EXPECT_EQ(m_nChooserCalls, 0) << "asked before choosing another file";
    EXPECT_EQ(Field(1)->Text(), QStringLiteral("Tools"));

    AnswerBox(QStringLiteral("UnsavedChanges"), QMessageBox::Cancel);
    // close() returns false when the window refuses to close, which is what Cancel in the question
    // has to bring about.
    EXPECT_FALSE(m_window.close());
    EXPECT_TRUE(m_window.isVisible());

    AnswerBox(QStringLiteral("UnsavedChanges"), QMessageBox::Discard);
    m_window.NewBoard();
    EXPECT_EQ(Field(1)->Text(), QString());
    EXPECT_TRUE(m_window.CurrentPath().isEmpty());
    // Nothing left to lose: no question.
    EXPECT_TRUE(m_window.close());
}

TEST_F(Editor, UndoAndRedoWorkInEveryField) {
    ASSERT_TRUE(m_window.OpenFile(Write(QStringLiteral("b.qzm"), Join(SampleLines()))));
    // A category, a clue and the last response stand for the three places where a field can
    // differ.
    for (int line : {0, 4, 35}) {
        QLineEdit* edit = Field(line)->Edit();
        const QString before = edit->text();
        edit->setFocus();
        // Moves the cursor to the end with nothing selected, so the "!" is added to the text
        // instead of replacing part of it.
        edit->end(false);
        QTest::keyClicks(edit, QStringLiteral("!"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), before) << line;
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(edit->text(), before + QStringLiteral("!")) << line;
    }
}

TEST_F(Editor, RecentFilesRememberWhatWasOpened) {
    const QString first = Write(QStringLiteral("first.qzm"), Join(SampleLines()));
    const QString second = Write(QStringLiteral("second.qzm"), Join(SampleLines()));
    ASSERT_TRUE(m_window.OpenFile(first));
    ASSERT_TRUE(m_window.OpenFile(second));
    ASSERT_TRUE(m_window.OpenFile(first));
    // Opening the first file again moves it to the front; it must not be listed a second time.
    EXPECT_EQ(m_window.RecentFiles(), (QStringList{first, second}));
}

TEST_F(Editor, PreviewDrawsTheClueScreenAndMarksTheCut) {
    CBoardPreview preview;
    preview.SetScreen(QSize(1024, 768));
    preview.SetCell(QStringLiteral("It stands on the Seine"), QStringLiteral("Paris"));
    QImage screen = preview.RenderScreen();
    ASSERT_EQ(screen.size(), QSize(1024, 768));
    // The rectangles follow the clue screen at this size: a band of 100 rows, 284 for the clue,
    // 284 for the response and 100 for the countdown, 768 in all.
    EXPECT_TRUE(AllColour(screen, QRect(0, 0, 1024, 100), BACKGROUND_BLUE)) << "the top band";
    const auto [clueLeft, clueRight] =
        ColumnsWithColour(screen, QRect(0, 100, 1024, 284), TEXT_YELLOW);
    EXPECT_GT(clueLeft, 100);
    EXPECT_LT(clueRight, 924) << "a clue that fits is centred";
    // The middle is allowed to be 6 pixels off, as the drawn part of the letters need not be
    // spread evenly over the width by which the text is centred.
    EXPECT_NEAR((clueLeft + clueRight) / 2, 512, 6);
    EXPECT_GT(CountColour(screen, QRect(0, 384, 1024, 284), TEXT_YELLOW), 100) << "the response";
    EXPECT_GT(CountColour(screen, QRect(0, 668, 1024, 100), TEXT_YELLOW), 50) << "the countdown";
    EXPECT_EQ(CountColour(screen, screen.rect(), CBoardPreview::CutColour()), 0);

    preview.SetCell(QStringLiteral("Wider than a small screen, not a big one"), QString());
    screen = preview.RenderScreen();
    // Leaves out the last 6 columns, 1018 to 1023, where the mark of the cut is drawn over the
    // clue. The check after next looks at that strip alone.
    const auto [wideLeft, wideRight] =
        ColumnsWithColour(screen, QRect(0, 100, 1018, 284), TEXT_YELLOW);
    EXPECT_LE(wideLeft, 6) << "a clue too wide shows from its start";
    EXPECT_GT(CountColour(screen, QRect(1018, 100, 6, 284), CBoardPreview::CutColour()), 100);

    preview.SetScreen(QSize(1920, 1080));
    screen = preview.RenderScreen();
    // The same clue is drawn on the wider screen. The mark must go, so it depends on the width of
    // the screen and not on the text alone.
    EXPECT_EQ(CountColour(screen, screen.rect(), CBoardPreview::CutColour()), 0);
    EXPECT_TRUE(AllColour(screen, QRect(0, 0, 1920, 100), BACKGROUND_BLUE));
}

TEST_F(Editor, PreviewShowsTheRoomFittedAndWrappedAsTheGameWould) {
    CBoardPreview preview;
    preview.SetScreen(QSize(1920, 1080));
    preview.SetRoomView({true, true});
    preview.SetMode(CBoardPreview::Mode::Board);
    QImage screen = preview.RenderScreen();
    // 1024x768 scaled by 1.40625 is 1440x1080, centred: bars of 240 either side.
    EXPECT_TRUE(AllColour(screen, QRect(0, 0, 240, 1080), BACKGROUND_BLUE));
    EXPECT_TRUE(AllColour(screen, QRect(1680, 0, 240, 1080), BACKGROUND_BLUE));
    // The first cell, 150 pixels at 27,100 of the layout, is 211 at 278,141.
    EXPECT_GT(CountColour(screen, QRect(282, 145, 203, 203), QColor(0, 0, 255)), 203 * 203 / 2);

    preview.SetMode(CBoardPreview::Mode::Clue);
    preview.SetCell(QStringLiteral("Z\u00fcrich, Gen\u00e8ve and Bern are in it, and so are "
                                   "Lugano and Neuch\u00e2tel"),
                    QString());
    screen = preview.RenderScreen();
    EXPECT_EQ(CountColour(screen, screen.rect(), CBoardPreview::CutColour()), 0)
        << "on more lines the clue fits";
    const auto [left, right] = ColumnsWithColour(screen, screen.rect(), TEXT_YELLOW);
    // The wrapped clue must stay in the fitted picture, from column 240 to 1679, and not spread
    // into the bars at the sides.
    EXPECT_GE(left, 240);
    EXPECT_LT(right, 1680);
}

TEST_F(Editor, PreviewShowsTheClueBeforeAndAfterTheReveal) {
    CBoardPreview preview;
    preview.SetScreen(QSize(1024, 768));
    preview.SetCell(QStringLiteral("It stands on the Seine"), QStringLiteral("Paris"));
    const QRect responseBox(0, 384, 1024, 284);
    // Checked first with the preview as it is made, which shows the response. Without this, the
    // empty box below could also mean that no response was ever drawn.
    EXPECT_GT(CountColour(preview.RenderScreen(), responseBox, TEXT_YELLOW), 100);
    preview.SetRevealed(false);
    const QImage before = preview.RenderScreen();
    EXPECT_EQ(CountColour(before, responseBox, TEXT_YELLOW), 0) << "the room sees no response yet";
    EXPECT_GT(CountColour(before, QRect(0, 100, 1024, 284), TEXT_YELLOW), 100) << "but the clue";
}

TEST_F(Editor, ThePreviewAtActualSizeIsTheScreenPixelForPixelAndIsRemembered) {
    ASSERT_TRUE(m_window.OpenFile(Write(QStringLiteral("b.qzm"), Join(SampleLines()))));
    m_window.SetScreen(QSize(1024, 768));
    Field(4)->Edit()->setFocus();
    m_window.SetPreviewZoom(1.0);
    EXPECT_EQ(m_window.Preview()->size(), QSize(1024, 768));
    // QImage counts two pictures of different formats as unequal even when they look the same, so
    // the grabbed one is brought to the 32-bit format before the comparison.
    const QImage shown = m_window.Preview()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage screen = m_window.Preview()->RenderScreen();
    ASSERT_EQ(shown.size(), screen.size());
    EXPECT_EQ(shown, screen);

    // A second window takes the zoom up from the settings as it is built, with no call to
    // SetPreviewZoom.
    CEditorWindow next;
    EXPECT_EQ(next.Preview()->Zoom(), 1.0) << "the zoom remembers itself";
    // Zero must be remembered like any other zoom, not taken for a missing setting that leaves the
    // earlier 1.0 in force.
    m_window.SetPreviewZoom(0);
    CEditorWindow fitted;
    EXPECT_EQ(fitted.Preview()->Zoom(), 0.0);
}

TEST_F(Editor, PreviewCanShowTheBoardWithItsHeaders) {
    CBoardPreview preview;
    preview.SetScreen(QSize(1024, 768));
    preview.SetMode(CBoardPreview::Mode::Board);
    preview.SetCategory(0, QStringLiteral("Capitals"));
    preview.SetCategory(3, QStringLiteral("A header far too long for its box"));
    const QImage screen = preview.RenderScreen();
    EXPECT_GT(CountColour(screen, QRect(0, 25, 204, 75), TEXT_YELLOW), 50);
    EXPECT_EQ(CountColour(screen, QRect(204, 25, 204, 75), TEXT_YELLOW), 0);
    // The headers are 204 pixels wide, so the fourth goes from 612 to 815. 3 * 204 + 198 = 810 is
    // where its last 6 columns begin, which carry the mark when the name is cut.
    EXPECT_GT(CountColour(screen, QRect(3 * 204 + 198, 25, 6, 75), CBoardPreview::CutColour()), 50);
    // The cell has 150 * 150 = 22500 pixels. Two thirds in blue are asked for, which leaves room
    // for the value written on it.
    EXPECT_GT(CountColour(screen, QRect(27, 100, 150, 150), QColor(0, 0, 255)), 150 * 100)
        << "the $100 cell";
}

TEST_F(Editor, AFileNamedThatDoesNotExistYetSavesThere) {
    const QString path = m_dir.filePath(QStringLiteral("new-board"));
    // The name has neither a file nor an ending. The board is tied to it from the start, so the
    // later Save must not ask where to write.
    m_window.StartWithFile(path);
    EXPECT_EQ(m_window.CurrentPath(), path + QStringLiteral(".qzm"));
    TypeInto(0, QStringLiteral("Fresh"));
    ASSERT_TRUE(m_window.Save());
    EXPECT_TRUE(Read(path + QStringLiteral(".qzm")).startsWith("Fresh\r\n"));
    EXPECT_EQ(m_nChooserCalls, 0);
}

// The editor on a small disk of its own, for saves that cannot go through.
class EditorOnSmallDisk : public Editor {
protected:
    // Ends with the file open from the small disk and one unsaved change, the state
    // ExpectSaveFailsWith checks for. Where the disk cannot be mounted, the test is skipped
    // instead of failing.
    void SetUp() override {
        Editor::SetUp();
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("disk")));
        const std::string problem = m_tmpfs.Mount(
            QFile::encodeName(m_dir.filePath(QStringLiteral("disk"))).toStdString(), 64);
        if (!problem.empty())
            GTEST_SKIP() << problem;
        m_strPath = Write(QStringLiteral("disk/b.qzm"), m_original);
        ASSERT_TRUE(m_window.OpenFile(m_strPath));
        TypeInto(0, QStringLiteral("Cities"));
    }

    // Saves, which must fail with reason, and checks that nothing was lost.
    void ExpectSaveFailsWith(const QString& reason) {
        QString text;
        AnswerBox(QStringLiteral("SaveProblem"), QMessageBox::Ok, &text);
        EXPECT_FALSE(m_window.Save());
        // Takes only the first line of the message, so advice on the lines after it can be
        // reworded without breaking these tests.
        EXPECT_EQ(text.section(QLatin1Char('\n'), 0, 0),
                  QStringLiteral("%1 cannot be saved: %2.")
                      .arg(QDir::toNativeSeparators(m_strPath), reason));
        EXPECT_EQ(Read(m_strPath), QByteArray::fromStdString(m_original))
            << "the file is as it was";
        EXPECT_EQ(Field(0)->Text(), QStringLiteral("Cities")) << "the board keeps the change";
        EXPECT_TRUE(m_window.isWindowModified());
        // Cancel keeps the window open with its change, so that a test can put the disk right
        // afterwards and save from the same window.
        AnswerBox(QStringLiteral("UnsavedChanges"), QMessageBox::Cancel);
        EXPECT_FALSE(m_window.close()) << "quitting asks";
    }

    // As a member of the derived class this is destroyed before m_dir, and so before the folder
    // that holds its mount point is removed.
    CPrivateTmpfs m_tmpfs;
    std::string m_original = Join(SampleLines());
    QString m_strPath;
};

TEST_F(EditorOnSmallDisk, AFullDiskLeavesTheFileAndKeepsTheChanges) {
    m_tmpfs.Fill();
    ExpectSaveFailsWith(QStringLiteral("No space left on device"));

    // Gives the room back by deleting the file that filled the disk. The next Save shows that the
    // failed one left the window able to save.
    ASSERT_TRUE(QFile::remove(m_dir.filePath(QStringLiteral("disk/filler"))));
    ASSERT_TRUE(m_window.Save()) << "with room again, the save goes through";
    EXPECT_TRUE(Read(m_strPath).startsWith("Cities\r\nInstruments\r\n"));
    EXPECT_FALSE(m_window.isWindowModified());
}

// Save As onto what is no plain file: a pipe that no program reads is
// refused at once (the window never hangs on it), and a block device or a
// socket is never replaced.
TEST_F(EditorOnSmallDisk, SavingOntoAPipeOrADeviceLeavesIt) {
    const std::vector<std::pair<SpecialFiles::Node, QString>> cases = {
        {SpecialFiles::Node::Pipe, QStringLiteral("it is a pipe that no program reads")},
        {SpecialFiles::Node::BlockDevice, QStringLiteral("it is a block device, not a file")},
        {SpecialFiles::Node::Socket, QStringLiteral("it is a socket, not a file")}};
    int index = 0;
    for (const auto& [node, reason] : cases) {
        // Each case gets a name of its own, node1 to node3, so that what one case leaves in the
        // folder does not stand in the way of the next.
        m_strChosen = m_dir.filePath(QStringLiteral("disk/node%1.qzm").arg(++index));
        const std::filesystem::path path = QFile::encodeName(m_strChosen).toStdString();
        SpecialFiles::MakeNode(node, path, {});
        // Taken before the save and compared after it, since a save that puts a new file in place
        // of the node would otherwise go unnoticed.
        const SpecialFiles::Shape before = SpecialFiles::ShapeOf(path);
        QString text;
        AnswerBox(QStringLiteral("SaveProblem"), QMessageBox::Ok, &text);
        EXPECT_FALSE(m_window.SaveAs());
        EXPECT_EQ(text.section(QLatin1Char('\n'), 0, 0),
                  QStringLiteral("%1 cannot be saved: %2.")
                      .arg(QDir::toNativeSeparators(m_strChosen), reason));
        EXPECT_EQ(SpecialFiles::ShapeOf(path), before) << "left as it was";
        // The change typed in SetUp has still not been saved anywhere, so no refusal may clear the
        // mark of unsaved changes.
        EXPECT_TRUE(m_window.isWindowModified());
    }
}

TEST_F(EditorOnSmallDisk, ADiskMadeReadOnlyAfterOpeningLeavesTheFile) {
    ASSERT_TRUE(m_tmpfs.RemountReadOnly());
    m_window.CheckFileOnDisk(); // as on the next focus
    EXPECT_TRUE(m_window.windowTitle().startsWith(QStringLiteral("b.qzm [read-only]")))
        << qPrintable(m_window.windowTitle());
    // Save goes to Save As, which offers the same name; the host insists.
    m_strChosen = m_strPath;
    // The helper calls Save, but the file is known to be read-only, so the chooser is asked for a
    // name. The same path comes back and the system's own refusal is reported.
    ExpectSaveFailsWith(QStringLiteral("Read-only file system"));
    EXPECT_EQ(m_nChooserCalls, 1);
    EXPECT_EQ(m_strChooserStart, m_strPath);
}

TEST_F(Editor, AFileDeletedFromUnderTheEditorIsWrittenAgain) {
    const QString path = Write(QStringLiteral("b.qzm"), Join(SampleLines()));
    ASSERT_TRUE(m_window.OpenFile(path));
    TypeInto(0, QStringLiteral("Cities"));
    ASSERT_TRUE(QFile::remove(path));
    // The window has not looked at the disk since the removal and no answer is set up: Save must
    // write the missing file again without asking. A changed file is different, as Save asks
    // before replacing that.
    ASSERT_TRUE(m_window.Save());
    std::vector<std::string> expected = SampleLines();
    expected[0] = "Cities";
    EXPECT_EQ(Read(path), QByteArray::fromStdString(Join(expected)));
    EXPECT_FALSE(m_window.isWindowModified());
}

// Another program writes the file while it is open here.
class EditorWithFileChangedOnDisk : public Editor {
protected:
    void SetUp() override {
        Editor::SetUp();
        m_strPath = Write(QStringLiteral("b.qzm"), Join(SampleLines()));
        ASSERT_TRUE(m_window.OpenFile(m_strPath));
        std::vector<std::string> theirs = SampleLines();
        theirs[0] = "Their capitals";
        m_theirs = QByteArray::fromStdString(Join(theirs));
        Write(QStringLiteral("b.qzm"), m_theirs.toStdString());
    }

    QString m_strPath;
    QByteArray m_theirs;
};

TEST_F(EditorWithFileChangedOnDisk, FocusOffersToReloadIt) {
    QString text;
    // Reset is the button that reloads; Cancel, in the test after this, keeps the text in the
    // window.
    AnswerBox(QStringLiteral("ChangedOnDisk"), QMessageBox::Reset, &text);
    m_window.CheckFileOnDisk();
    EXPECT_TRUE(text.startsWith(QDir::toNativeSeparators(m_strPath) +
                                QStringLiteral(" has been changed by another program")))
        << qPrintable(text);
    EXPECT_EQ(Field(0)->Text(), QStringLiteral("Their capitals"));
    EXPECT_FALSE(m_window.isWindowModified());
    // No answer is set up for this second look: after the reload, the text on disk is the one the
    // window knows.
    m_window.CheckFileOnDisk(); // asked once, not at every focus
}

TEST_F(EditorWithFileChangedOnDisk, KeepingThisVersionLeavesTheirFileAndCountsAsUnsaved) {
    AnswerBox(QStringLiteral("ChangedOnDisk"), QMessageBox::Cancel);
    m_window.CheckFileOnDisk();
    EXPECT_EQ(Field(0)->Text(), QStringLiteral("Capitals"));
    EXPECT_EQ(Read(m_strPath), m_theirs);
    // Nothing was typed, yet the board counts as unsaved, because its text now exists only in this
    // window.
    EXPECT_TRUE(m_window.isWindowModified()) << "the file no longer holds this board";
    AnswerBox(QStringLiteral("UnsavedChanges"), QMessageBox::Cancel);
    EXPECT_FALSE(m_window.close());

    ASSERT_TRUE(m_window.Save()) << "kept on purpose, so saved without asking again";
    EXPECT_EQ(Read(m_strPath), QByteArray::fromStdString(Join(SampleLines())));
    EXPECT_FALSE(m_window.isWindowModified());
}

TEST_F(EditorWithFileChangedOnDisk, SavingAsksBeforeReplacingTheirText) {
    TypeInto(1, QStringLiteral("Tools"));
    AnswerBox(QStringLiteral("ChangedOnDisk"), QMessageBox::Cancel);
    // Save finds the change by itself; no look at the disk came before it. Cancelling settles
    // nothing, so the next Save asks again.
    EXPECT_FALSE(m_window.Save());
    EXPECT_EQ(Read(m_strPath), m_theirs) << "cancelled: their text stays";
    EXPECT_TRUE(m_window.isWindowModified());

    AnswerBox(QStringLiteral("ChangedOnDisk"), QMessageBox::Save);
    ASSERT_TRUE(m_window.Save());
    std::vector<std::string> ours = SampleLines();
    ours[1] = "Tools";
    // The whole board is replaced, not merged: the first line is "Capitals" again, and nothing of
    // their text is left.
    EXPECT_EQ(Read(m_strPath), QByteArray::fromStdString(Join(ours)));
}

TEST_F(EditorWithFileChangedOnDisk, TheQuestionComesWhenTheWindowIsActivated) {
    // Another window has to be active first, or activating the editor would be no change and would
    // bring no question.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    bool bAsked = false;
    // Set up before the activation, as the question may come during that call or only later from
    // the event loop. Both are covered by waiting for bAsked.
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        bAsked = box->objectName() == QStringLiteral("ChangedOnDisk");
        box->button(QMessageBox::Reset)->click();
    });
    QApplication::setActiveWindow(&m_window);
    ASSERT_TRUE(Eventually([&] { return bAsked; })) << "no question about the changed file";
    // bAsked is set before the button is clicked, so the reload may still be under way when the
    // first wait ends and needs a wait of its own.
    EXPECT_TRUE(Eventually([&] { return Field(0)->Text() == QStringLiteral("Their capitals"); }))
        << qPrintable(Field(0)->Text());
}

TEST_F(Editor, AFileDeletedWhileOpenIsNamedAndKeptAsUnsaved) {
    const QString path = Write(QStringLiteral("b.qzm"), Join(SampleLines()));
    ASSERT_TRUE(m_window.OpenFile(path));
    ASSERT_TRUE(QFile::remove(path));
    // The only answer is OK. With the file gone, the board stays in the window as unsaved and a
    // plain Save writes it again.
    AnswerBox(QStringLiteral("DeletedOnDisk"), QMessageBox::Ok);
    m_window.CheckFileOnDisk();
    EXPECT_TRUE(m_window.isWindowModified()) << "quitting now would lose the board";
    ASSERT_TRUE(m_window.Save());
    EXPECT_EQ(Read(path), QByteArray::fromStdString(Join(SampleLines())));
}

TEST_F(Editor, UndoingBackToTheSavedTextLeavesNothingToSave) {
    ASSERT_TRUE(m_window.OpenFile(Write(QStringLiteral("b.qzm"), Join(SampleLines()))));
    QLineEdit* edit = Field(4)->Edit();
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    EXPECT_TRUE(m_window.isWindowModified());
    EXPECT_TRUE(m_window.windowTitle().contains(QStringLiteral("[*]")));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    // Checked first, since the state of the window says nothing unless the undoing really got back
    // to the text that was opened. The mark must then go by comparing texts, not by counting
    // edits.
    ASSERT_EQ(edit->text(), QStringLiteral("Clue 0"));
    EXPECT_FALSE(m_window.isWindowModified());
    EXPECT_TRUE(m_window.close()) << "nothing to ask about";
}

TEST_F(Editor, OpenAndSaveAsStartInTheFilesFolderAndOfferItsName) {
    QDir(m_dir.path()).mkdir(QStringLiteral("boards"));
    const QString path = Write(QStringLiteral("boards/quiz night.qzm"), Join(SampleLines()));
    // Before any file is open, the folder must not be known. This gives the checks after OpenFile
    // their meaning, as only the opening can have set it.
    m_window.Open();
    EXPECT_NE(m_strChooserStart, QFileInfo(path).absolutePath()) << "no file or folder yet";
    ASSERT_TRUE(m_window.OpenFile(path));

    m_window.Open();
    EXPECT_EQ(m_strChooserStart, QFileInfo(path).absolutePath());
    m_window.SaveAs();
    EXPECT_TRUE(m_bLastChooserSaved);
    EXPECT_EQ(m_strChooserStart, path) << "the current name is offered";

    m_window.NewBoard();
    m_window.SaveAs();
    // NewBoard drops the path but not the folder, so the default name board.qzm is offered there.
    EXPECT_EQ(m_strChooserStart, QDir(QFileInfo(path).absolutePath()).filePath("board.qzm"))
        << "a new board starts in the folder used last";
}

TEST_F(Editor, EveryButtonOfEveryQuestionHasAMnemonic) {
    ASSERT_TRUE(m_window.OpenFile(Write(QStringLiteral("lf.qzm"), Join(SampleLines(), "\n"))));
    // One board is prepared for several questions: a change for the unsaved one, LF endings for
    // the save notice and an empty clue for the one before playing.
    TypeInto(0, QStringLiteral("X"));
    Field(4)->Edit()->selectAll();
    QTest::keyClick(Field(4)->Edit(), Qt::Key_Backspace);
    QStringList labels;
    const auto collect = [&labels](const QString& name) {
        // The name is captured by value because the handler runs after collect has returned. Each
        // box is cancelled, so the board is still in the same state for the next question.
        WhenModal<QMessageBox>([&labels, name](QMessageBox* box) {
            EXPECT_EQ(box->objectName(), name);
            for (QAbstractButton* button : box->buttons())
                labels << button->text();
            box->button(QMessageBox::Cancel)->click();
        });
    };
    collect(QStringLiteral("UnsavedChanges"));
    m_window.NewBoard();
    collect(QStringLiteral("SaveNotice"));
    m_window.Save();
    collect(QStringLiteral("PlayProblems"));
    m_window.Play();
    Write(QStringLiteral("lf.qzm"), "changed");
    collect(QStringLiteral("ChangedOnDisk"));
    m_window.CheckFileOnDisk();
    // Guards the loop below, which would pass without checking anything if no box had come up and
    // the list were empty.
    ASSERT_GE(labels.size(), 9) << qPrintable(labels.join(' '));
    // In Qt a single & marks the letter for the Alt key, while && shows as a plain ampersand. So
    // the pattern asks for an & with something else after it.
    for (const QString& label : labels)
        EXPECT_TRUE(label.contains(QRegularExpression(QStringLiteral("&[^&]"))))
            << qPrintable(label);
}

TEST_F(Editor, AFieldsToolTipHoldsItsWholeTextAsPlainText) {
    ASSERT_TRUE(m_window.OpenFile(Write(QStringLiteral("b.qzm"), Join(SampleLines()))));
    const QString text = QStringLiteral("<b>Not bold</b> & ") + QString(200, QLatin1Char('x'));
    TypeInto(4, text);
    QTextDocument shown;
    // Renders the tip as rich text, as it would be shown. The tags must come back as typed
    // characters, which they do only if the field escapes them.
    shown.setHtml(Field(4)->Edit()->toolTip());
    EXPECT_EQ(shown.toPlainText(), text);
}

TEST_F(Editor, TheProblemListFollowsTheTypingAndGoesToTheField) {
    ASSERT_TRUE(m_window.OpenFile(Write(QStringLiteral("b.qzm"), Join(SampleLines()))));
    CProblemList* list = m_window.FindingsList();
    const auto items = [list] { return Texts(list); };
    // The list need not be empty for a board without problems; it just must not name a line.
    EXPECT_EQ(items().filter(QStringLiteral("Line ")).size(), 0) << qPrintable(items().join('\n'));

    // As a paste brings them: a tab and a character of the private use area.
    Field(6)->Edit()->selectAll();
    // insert() puts the text in at once, as a paste does, where a typed Tab would move to the next
    // field. "Tab" takes three bytes, so the control byte is reported at byte 4.
    Field(6)->Edit()->insert(QStringLiteral("Tab\there \U0010FFFD"));
    TypeInto(9, QString(300, QLatin1Char('k')));
    Field(12)->Edit()->selectAll();
    QTest::keyClick(Field(12)->Edit(), Qt::Key_Backspace);
    const QStringList now = items();
    EXPECT_TRUE(now.contains(QStringLiteral(
        "Line 7, Capitals $200 clue: has 1 control byte (first at byte 4: tab): the room sees a "
        "box or nothing in its place")))
        << qPrintable(now.join('\n'));
    EXPECT_TRUE(now.contains(QStringLiteral(
        "Line 7, Capitals $200 clue: has characters the game's fonts cannot draw: \"\U0010FFFD\" "
        "(U+10FFFD); the room sees a box in their place")));
    EXPECT_TRUE(now.contains(
        QStringLiteral("Line 10, Capitals $300 response: 300 bytes, over the limit of 255")));
    EXPECT_TRUE(now.contains(QStringLiteral("Line 13, Instruments $100 clue: empty")));

    TypeInto(12, QStringLiteral("Back again"));
    EXPECT_FALSE(items().contains(QStringLiteral("Line 13, Instruments $100 clue: empty")));

    // indexOf gives -1 when the entry is missing, and the check after it stops the test before
    // that is used as a row.
    const int row = static_cast<int>(items().indexOf(
        QStringLiteral("Line 10, Capitals $300 response: 300 bytes, over the limit of 255")));
    ASSERT_GE(row, 0);
    QApplication::setActiveWindow(&m_window);
    emit list->itemActivated(list->item(row));
    EXPECT_EQ(QApplication::focusWidget(), Field(9)->Edit());
}

TEST_F(Editor, PlayAsksFirstAndCountsWhatTheRoomWouldSee) {
    const QString path = Write(QStringLiteral("b.qzm"), Join(SampleLines()));
    ASSERT_TRUE(m_window.OpenFile(path));
    m_window.SetScreen(QSize(1024, 768));
    // Indexes 5 and 7 are the first two responses of Capitals, which make the two empty fields of
    // the question. The text typed into the clue is within its byte limit and counts only for its
    // width on this screen.
    for (int line : {5, 7}) {
        Field(line)->Edit()->selectAll();
        QTest::keyClick(Field(line)->Edit(), Qt::Key_Backspace);
    }
    TypeInto(4, QStringLiteral("Wider than a small screen, not a big one"));
    QString question;
    AnswerBox(QStringLiteral("PlayProblems"), QMessageBox::Cancel, &question);
    m_window.Play();
    EXPECT_EQ(question, QStringLiteral("2 fields are empty and 1 field does not fit (over the "
                                       "limit or too wide for a 1024x768 screen). The room sees "
                                       "the board as it is. Play it all the same?"));
    EXPECT_EQ(Read(path), QByteArray::fromStdString(Join(SampleLines())))
        << "cancelled before anything was saved";
}

TEST_F(Editor, AReadErrorIsNamedInTheSystemsWords) {
    QString text;
    AnswerBox(QStringLiteral("OpenProblem"), QMessageBox::Ok, &text);
    // Its first bytes are not mapped: every read of them fails.
    EXPECT_FALSE(m_window.OpenFile(QStringLiteral("/proc/self/mem")));
    // Opening this path succeeds and only the read fails, so the message must carry the error of
    // the read and not a general word about opening.
    EXPECT_EQ(text, QStringLiteral("/proc/self/mem cannot be opened. It cannot be read: "
                                   "Input/output error."));
}

TEST_F(Editor, AFolderCannotBeOpened) {
    AnswerBox(QStringLiteral("OpenProblem"), QMessageBox::Ok);
    // A folder has to end in the same box as other files that cannot be opened, with OpenFile
    // returning false.
    EXPECT_FALSE(m_window.OpenFile(m_dir.path()));
}

// Tables and blocks that make no board, and the box that says why: twenty
// errors at most, then how many more, and the whole box on the screen. Also
// run on a small screen.
class EditorTableErrors : public Editor {
protected:
    // What one message box showed. If no box comes up, the name stays empty and bOnScreen false,
    // so the checks fail instead of passing by chance.
    struct Box {
        QString name;
        QString text;
        bool bOnScreen = false;
    };

    void SetUp() override {
        Editor::SetUp();
        // The transfer has a chooser of its own, apart from the window's. This one always returns
        // the table that Import has just written.
        m_window.Transfer()->SetFileChooser(
            [this](QWidget*, CBoardTransfer::Kind, bool, const QString&) { return m_strTable; });
        // Within the screen, as a host would have it.
        m_window.setGeometry(
            QGuiApplication::primaryScreen()->availableGeometry().adjusted(0, 0, -40, -40));
    }

    // Answers the next box with OK, keeping what it showed and where.
    void ReadNextBox(Box& box) {
        WhenModal<QMessageBox>([&box](QMessageBox* shown) {
            box.name = shown->objectName();
            box.text = shown->text();
            const QRect screen = shown->screen()->availableGeometry();
            QAbstractButton* ok = shown->button(QMessageBox::Ok);
            const QRect okArea(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            box.bOnScreen = screen.contains(shown->frameGeometry()) && screen.contains(okArea);
            ok->click();
        });
    }

    Box Import(const std::string& table) {
        m_strTable = Write(QStringLiteral("table.csv"), table);
        Box box;
        ReadNextBox(box);
        m_window.Transfer()->ImportCsv();
        return box;
    }

    Box Paste(const QString& block) {
        Box box;
        ReadNextBox(box);
        QGuiApplication::clipboard()->setText(block);
        Field(0)->Edit()->setFocus();
        // The box has to come up and be answered within this key press, since the result is
        // returned right after it.
        QTest::keyClick(Field(0)->Edit(), Qt::Key_V, Qt::ControlModifier);
        return box;
    }

    // The errors the box lists, and the count its last line gives of the rest.
    static std::pair<int, long> Counted(const QString& text) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        const int listed =
            static_cast<int>(lines.filter(QRegularExpression("^Line \\d+: ")).size());
        const QRegularExpressionMatch more =
            QRegularExpression(QStringLiteral("^and ([\\d,]+) more$")).match(lines.last());
        const long rest = more.hasMatch() ? more.captured(1).remove(QLatin1Char(',')).toLong() : 0;
        return {listed, rest};
    }

    void ExpectTheBoardEmpty() {
        for (int line = 0; line < BoardLines::LINE_COUNT; ++line)
            EXPECT_TRUE(Field(line)->Edit()->text().isEmpty()) << line;
    }

    QString m_strTable;
};

// Puts the header first and ends each row with CR LF, so the row function returns only the cells.
std::string ManyRows(int count, const std::function<std::string(int)>& row) {
    std::string rows = "Category,Value,Clue,Response\r\n";
    for (int i = 0; i < count; ++i)
        rows += row(i) + "\r\n";
    return rows;
}

std::string GoodRows() {
    const std::vector<std::string> lines = SampleLines();
    return ManyRows(16, [&lines](int cell) {
        // Four rows go to each category, with values from 100 to 400. Row 6 is 6 / 4 = 1,
        // Instruments, and 100 * (6 % 4 + 1) = 300.
        return lines[static_cast<std::size_t>(cell / 4)] + "," +
               std::to_string(100 * (cell % 4 + 1)) + ",c,r";
    });
}

TEST_F(EditorTableErrors, ManyBadRowsListTwentyAtMostAndCountTheRest) {
    // A thousand bad values, and no category named.
    const Box box = Import(ManyRows(1000, [](int) { return std::string("Capitals,x,a,b"); }));
    EXPECT_EQ(box.name, QStringLiteral("BoardRefused"));
    const auto [listed, rest] = Counted(box.text);
    EXPECT_GT(listed, 0) << qPrintable(box.text);
    EXPECT_LE(listed, 20);
    // The sum must hold however many are listed: a thousand values and one error for the
    // categories. With twenty listed, the last line has to say 981.
    EXPECT_EQ(listed + rest, 1001) << qPrintable(box.text);
    // On a lower screen fewer may be listed to keep the box on it, so the full twenty are asked
    // for only from this height on.
    if (ScreenSize().height() >= 1024) {
        EXPECT_EQ(listed, 20);
    }
    EXPECT_TRUE(box.bOnScreen);
    ExpectTheBoardEmpty();
}

TEST_F(EditorTableErrors, LongErrorsLeaveTheBoxOnTheScreen) {
    // Every error names five categories of the longest name a board takes.
    const std::string name(78, 'N');
    // The digit in front brings each name to 79 bytes, the limit of a category. These four, with
    // four values each, already fill the board.
    std::string table;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            table +=
                std::to_string(column) + name + "," + std::to_string(100 * (row + 1)) + ",c,r\r\n";
    table = "Category,Value,Clue,Response\r\n" + table;
    // Counting from 10 keeps these names apart from the four that start with 0 to 3, so each row
    // brings in a fifth category and one error: 100 in all.
    for (int extra = 0; extra < 100; ++extra)
        table += std::to_string(extra + 10) + name + ",100,c,r\r\n";
    const Box box = Import(table);
    const auto [listed, rest] = Counted(box.text);
    EXPECT_GT(listed, 0) << qPrintable(box.text);
    EXPECT_EQ(listed + rest, 100) << qPrintable(box.text);
    EXPECT_TRUE(box.bOnScreen);
}

TEST_F(EditorTableErrors, ATableOverTheLimitIsRefusedUnread) {
    std::string table = GoodRows();
    // Pads a table that would make a good board with empty lines to 1,048,577 bytes, one over 1
    // MiB. Its size is thus the only reason to refuse it.
    table.resize((std::size_t{1} << 20) + 1, '\n');
    const Box box = Import(table);
    EXPECT_EQ(box.name, QStringLiteral("ImportProblem"));
    EXPECT_TRUE(box.text.endsWith(QStringLiteral(" is over 1 MiB: it is no board table.")))
        << qPrintable(box.text);
    ExpectTheBoardEmpty();
}

TEST_F(EditorTableErrors, ABlockOverTheLimitIsNotPasted) {
    QString block = QString::fromStdString(GoodRows());
    // A pasted block has tabs between its cells. The commas in these rows are all separators, so
    // replacing each of them changes no text.
    block.replace(QLatin1Char(','), QLatin1Char('\t'));
    // The text is all ASCII, so its length in characters is also its length in bytes, and the
    // padding again ends exactly one over the limit.
    block += QString((1 << 20) + 1 - block.size(), QLatin1Char('\n'));
    const Box box = Paste(block);
    EXPECT_EQ(box.name, QStringLiteral("PasteProblem"));
    EXPECT_EQ(box.text, QStringLiteral("The pasted block is over 1 MiB: it is no board."));
    ExpectTheBoardEmpty();
}

} // namespace
