/*
 * Runs the page that announces the winners and checks its words, its picture and the ways to close
 * it. SetScores turns scores, and names if given, into one sentence. RunPage then blocks until the
 * page closes, so the checks are handed to WhenRunning beforehand and finish with a key press.
 * Plain results are compared with a line drawn by the test itself; named, fitted or wrapped ones
 * are checked for being shown whole.
 */
#include "ResultDlg.h"
#include "ColorEdit.h"
#include "Colors.h"
#include "RoomScreen.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"
#include "ScreenTestSupport.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace ScreenTest;

TEST(ResultDlg, SetScoresMakesTheTextAndRunningStartsTheFanfare) {
    CTestRoom room;
    CCueRecorder& cues = room.m_cues;
    CResultDlg result(room.m_room);
    EXPECT_TRUE(result.m_strResult.isEmpty());
    // The highest score, 300, stands at the first and third places, which makes teams 1 and 3 the
    // winners.
    result.SetScores({300, -100, 300, 200});
    EXPECT_EQ(result.m_strResult, QStringLiteral("Teams 1 and 3 Tie!"));
    // Setting the scores must stay silent; the cue belongs to running the page.
    EXPECT_TRUE(cues.m_cues.empty());
    // Starts as true, so that the last check also fails if the cue never calls the hook.
    bool bVisibleAtCue = true;
    // Called while the cue plays, when the page must not be on the screen yet.
    cues.m_whilePlaying = [&](SoundCue) { bVisibleAtCue = result.isVisible(); };
    WhenRunning([&] {
        EXPECT_EQ(cues.m_cues, std::vector<SoundCue>{SoundCue::Result});
        // Without a key press the page would stay open and RunPage would not return.
        PressKey(&result, Qt::Key_Escape);
    });
    RunPage(result);
    // Checked again after closing, so that a second cue on the way out would be noticed.
    EXPECT_EQ(cues.m_cues, std::vector<SoundCue>{SoundCue::Result});
    EXPECT_FALSE(bVisibleAtCue);
}

struct ResultCase {
    TeamScores scores;
    const char* text;
};

// The four kinds of winner text; the four-way tie is wider than a screen
// 1024 pixels wide, and shows its beginning there, as a too-wide clue does.
const ResultCase RESULT_CASES[] = {
    {{100, 400, 0, -200}, "Team 2 Wins!"},
    {{300, -100, 300, 200}, "Teams 1 and 3 Tie!"},
    {{0, 500, 500, 500}, "Teams 2, 3, and 4 Tie!"},
    {{0, 0, 0, 0}, "Teams 1,2,3 and 4 Tie!"},
};

// The line as it must look: drawn in the box's font from left, on the ground.
QImage LineDrawnAt(const QFont& font, const QString& text, int left, QSize size) {
    // The same format as the grabbed picture is converted to, so that the two can be compared
    // pixel by pixel.
    QImage image(size, QImage::Format_RGB32);
    image.fill(BACKGROUND_BLUE);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(TEXT_YELLOW);
    // drawText takes the baseline as its y, so the font's ascent puts the top of the line at row
    // 0.
    painter.drawText(left, QFontMetrics(font).ascent(), text);
    return image;
}

TEST(ResultDlg, CoversTheScreenWithTheTextAQuarterDown) {
    const QSize screen = ScreenSize();
    const int width = screen.width();
    const int height = screen.height();
    for (const ResultCase& testCase : RESULT_CASES) {
        SCOPED_TRACE(testCase.text);
        CTestRoom room;
        CResultDlg result(room.m_room);
        result.SetScores(testCase.scores);
        WhenRunning([&] {
            EXPECT_EQ(result.geometry(), QRect(0, 0, width, height));
            // On a screen 768 high the box covers rows 192 to 575. QRect::bottom() is the last row
            // inside, so the ground below begins at bottom() + 1, row 576, and is 192 rows high.
            const QRect box(0, height / 4, width, height / 2);
            EXPECT_EQ(result.m_editResult->geometry(), box);
            EXPECT_EQ(result.m_editResult->Text(), QString::fromLatin1(testCase.text));
            // Even the text that is too wide stays on one line here, as neither fitting nor
            // wrapping is on.
            EXPECT_EQ(result.m_editResult->Lines().size(), 1);

            const QImage image = result.grab().toImage();
            EXPECT_TRUE(AllColour(image, QRect(0, 0, width, height / 4), BACKGROUND_BLUE));
            EXPECT_TRUE(AllColour(image,
                                  QRect(0, box.bottom() + 1, width, height - box.bottom() - 1),
                                  BACKGROUND_BLUE));
            // The text stands on the first line of the box, and only there.
            const QFontMetrics metrics(result.m_editResult->font());
            const QRect firstLine(0, box.top(), width, metrics.lineSpacing());
            // The limit only has to tell real lettering from a few stray pixels.
            EXPECT_GT(CountColour(image, firstLine, TEXT_YELLOW), 500);
            const QRect belowFirstLine(0, box.top() + metrics.lineSpacing(), width,
                                       box.height() - metrics.lineSpacing());
            EXPECT_EQ(CountColour(image, belowFirstLine, TEXT_YELLOW), 0);
            const QString text = QString::fromLatin1(testCase.text);
            const int textWidth = metrics.horizontalAdvance(text);
            const bool bWiderThanTheScreen = textWidth > width;
            // Keeps the table honest: on a screen 1024 wide the four-way tie must really be too
            // wide, or the cut-off branch below would go untried. Wider screens may hold it.
            if (width == 1024 && testCase.scores == TeamScores{0, 0, 0, 0}) {
                EXPECT_TRUE(bWiderThanTheScreen) << "the case of a too-wide text is not tried";
            }
            // Centred when it fits; else its beginning at the left edge and
            // its end cut off at the right, never cut at both ends.
            const int left = bWiderThanTheScreen ? 0 : (width - textWidth) / 2;
            // The division rounds down: a text 601 wide on a screen 1024 wide starts at 211. The
            // page has to round the same way, since a shift of one pixel makes the pictures
            // differ.
            EXPECT_EQ(image.copy(firstLine).convertToFormat(QImage::Format_RGB32),
                      LineDrawnAt(result.m_editResult->font(), text, left, firstLine.size()));
            PressKey(&result, Qt::Key_Escape);
        });
        // Escape ends the page as rejected, while Enter, tested at the end, ends it as accepted.
        EXPECT_EQ(RunPage(result), QDialog::Rejected);
    }
}

struct WholeCase {
    const char* label;
    // Listed by team. An empty name leaves the team its number, so a winning third team without
    // one gives "Team 3 Wins!", while a named winner takes the plural "Win!".
    TeamNames names;
    TeamScores scores;
    RoomView view;
    const char* text;
};

// The views are filled by position: bFit first, then wrapping.
constexpr RoomView PLAIN{};
constexpr RoomView FIT_AND_WRAP{true, true};
constexpr RoomView WRAP{false, true};
constexpr RoomView FIT{true, false};

// Texts that are too wide for a screen in the result's own type; named, or
// with the screens fitted or wrapped, each is shown whole.
const WholeCase WHOLE_CASES[] = {
    {"four-way tie",
     {"Owls", "Foxes", "Bears", "Geese"},
     {0, 0, 0, 0},
     PLAIN,
     "Owls, Foxes, Bears and Geese Tie!"},
    {"four-way tie, fitted",
     {"Owls", "Foxes", "Bears", "Geese"},
     {0, 0, 0, 0},
     FIT_AND_WRAP,
     "Owls, Foxes, Bears and Geese Tie!"},
    {"two long names",
     {"The Quizzly Bears", "", "The Know-It-Alls", ""},
     {400, 0, 400, 100},
     PLAIN,
     "The Quizzly Bears and The Know-It-Alls Tie!"},
    {"two long names, fitted",
     {"The Quizzly Bears", "", "The Know-It-Alls", ""},
     {400, 0, 400, 100},
     FIT_AND_WRAP,
     "The Quizzly Bears and The Know-It-Alls Tie!"},
    {"one winner",
     {"Smarty Pants United", "Owls", "", ""},
     {900, 100, 0, 0},
     PLAIN,
     "Smarty Pants United Win!"},
    {"one winner, fitted",
     {"Smarty Pants United", "Owls", "", ""},
     {900, 100, 0, 0},
     FIT_AND_WRAP,
     "Smarty Pants United Win!"},
    {"unnamed winner beside names", {"", "Owls", "", ""}, {0, 0, 500, 0}, PLAIN, "Team 3 Wins!"},
    {"four names as long as names go",
     {"The Magnificent Quizzly Bears of Leeds", "Smarty Pants United Football Club",
      "Wolverhampton Trivia Wanderers", "Supercalifragilisticexpialidociously"},
     {0, 0, 0, 0},
     PLAIN,
     "The Magnificent Quizzly Bears of Leeds, Smarty Pants United Football Club, "
     "Wolverhampton Trivia Wanderers and Supercalifragilisticexpialidociously Tie!"},
    {"four names as long as names go, fitted",
     {"The Magnificent Quizzly Bears of Leeds", "Smarty Pants United Football Club",
      "Wolverhampton Trivia Wanderers", "Supercalifragilisticexpialidociously"},
     {0, 0, 0, 0},
     FIT_AND_WRAP,
     "The Magnificent Quizzly Bears of Leeds, Smarty Pants United Football Club, "
     "Wolverhampton Trivia Wanderers and Supercalifragilisticexpialidociously Tie!"},
    {"no names, wrapped", {}, {0, 0, 0, 0}, WRAP, "Teams 1,2,3 and 4 Tie!"},
    {"no names, fitted", {}, {0, 0, 0, 0}, FIT, "Teams 1,2,3 and 4 Tie!"},
    {"no names, short, fitted", {}, {0, 0, 300, 0}, FIT_AND_WRAP, "Team 3 Wins!"},
};

// A line break takes the place of a space, so shown lines and full text are compared without
// spaces. A lost, doubled or added letter still shows.
QString WithoutSpaces(QString text) {
    return text.remove(QLatin1Char(' '));
}

TEST(ResultDlg, ShowsANamedFittedOrWrappedResultWhole) {
    const QSize screen = ScreenSize();
    for (const WholeCase& testCase : WHOLE_CASES) {
        SCOPED_TRACE(testCase.label);
        CTestRoom room;
        room.m_screen.SetView(testCase.view);
        CResultDlg result(room.m_room);
        // The names go in with the scores, after the view was set and before the page runs.
        result.SetScores(testCase.scores, testCase.names);
        WhenRunning([&] {
            const CColorEdit& box = *result.m_editResult;
            const QString text = QString::fromUtf8(testCase.text);
            // Text() must give the whole sentence, however it is broken into lines for showing.
            EXPECT_EQ(box.Text(), text);
            // The box stands where it always does, in the layout's own type.
            const ScreenLayout::Frame frame = ScreenLayout::FrameFor(screen, testCase.view.bFit);
            // The result's place in the layout, carried over to the screen by the frame; fitting
            // changes the frame, not the rule.
            EXPECT_EQ(box.geometry(), frame.Place(ScreenLayout::ResultRect(frame.layout)));
            // The full-size type. The box must keep it as font() even when it draws smaller; the
            // type really drawn comes from ShownFont().
            const QFont font = frame.Font(ScreenFonts::ResultFont());
            EXPECT_NEAR(box.font().pointSizeF(), font.pointSizeF(), 0.01);

            // Every character is on a line, every line as wide as the box
            // at most; smaller type first, more lines only at the floor.
            const QStringList lines = box.ShownLines();
            // The lines are measured in this font, since in the full-size one a shrunken text
            // would seem too wide.
            const QFont shown = box.ShownFont();
            EXPECT_EQ(WithoutSpaces(lines.join(QString())), WithoutSpaces(text));
            const QFontMetrics metrics(shown);
            int widest = 0;
            for (const QString& line : lines)
                widest = std::max(widest, metrics.horizontalAdvance(line));
            EXPECT_LE(widest, box.width());
            // The lines together must also fit the height, so that wrapping does not push the last
            // ones out of the box.
            EXPECT_LE(static_cast<int>(lines.size()) * metrics.lineSpacing(), box.height());
            // The floor is half the full size: type of 72 points may shrink to 36, with 0.1
            // allowed for rounding.
            EXPECT_GE(shown.pointSizeF(), font.pointSizeF() / 2 - 0.1);
            if (lines.size() > 1) {
                // A second line is allowed only once the type has reached the floor; with 72
                // points, two lines mean a size from 35.9 to 36.1.
                EXPECT_LE(shown.pointSizeF(), font.pointSizeF() / 2 + 0.1);
            }
            // The 20 pixels leave a band in which either outcome passes: in a box 1024 wide, a
            // text under 1004 must stay on one line at full size, while one of 1010 is not held to
            // it.
            if (QFontMetrics(font).horizontalAdvance(text) + 20 < box.width()) {
                EXPECT_EQ(lines, QStringList{text}) << "a text that fits stays as it is";
                EXPECT_EQ(shown.pointSizeF(), font.pointSizeF());
            }

            // On the screen: the yellow stands inside the box, clear of
            // both its edges, in the middle.
            const QImage image = result.grab().toImage();
            const QRect placed = box.geometry();
            const auto [left, right] = ColumnsWithColour(image, placed, TEXT_YELLOW);
            // A negative column would mean that no yellow was found in the box, and the
            // comparisons after it would have no sense.
            ASSERT_GE(left, 0);
            EXPECT_GT(left, placed.left());
            EXPECT_LT(right, placed.right());
            // The ink of the first and last letters is inside their advance.
            EXPECT_NEAR((left + right) / 2.0, placed.center().x(), metrics.height() / 8.0);
            EXPECT_EQ(CountColour(image, QRect(0, 0, screen.width(), placed.top()), TEXT_YELLOW),
                      0);
            EXPECT_EQ(CountColour(image,
                                  QRect(0, placed.bottom() + 1, screen.width(),
                                        screen.height() - placed.bottom() - 1),
                                  TEXT_YELLOW),
                      0);
            // The first line at the top of the box, as an unnamed one.
            EXPECT_GT(CountColour(
                          image,
                          QRect(placed.left(), placed.top(), placed.width(), metrics.lineSpacing()),
                          TEXT_YELLOW),
                      100);
            PressKey(&result, Qt::Key_Escape);
        });
        RunPage(result);
    }
}

TEST(ResultDlg, EnterClosesIt) {
    CTestRoom room;
    CResultDlg result(room.m_room);
    result.SetScores({100, 0, 0, 0});
    // Has to come before RunPage, which blocks until this key press closes the page.
    WhenRunning([&] { PressKey(&result, Qt::Key_Return); });
    EXPECT_EQ(RunPage(result), QDialog::Accepted);
}

} // namespace
