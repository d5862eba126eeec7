/*
 * Checks how the coloured text box draws and breaks its text, and that the fitting functions in
 * ScreenFit reach the same result as the box. Drawing is judged by rendering the box to an image
 * and counting yellow and blue pixels in chosen strips, while line breaks and type size are read
 * from the box itself. The header and whole-text tests run through tables of cases, each giving a
 * text with the number of lines and the type size expected for it.
 */
#include "ColorEdit.h"
#include "Colors.h"
#include "ScreenFit.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"
#include "ScreenTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace ScreenTest;

// The box is never shown: grab() renders it off screen, so the font and size set here decide every
// picture unless a test changes them.
class ColorEditTest : public testing::Test {
protected:
    ColorEditTest() : m_box(1033) {
        m_box.setFont(ScreenFonts::ClueFont());
        m_box.resize(1024, 284);
    }

    // The returned image is independent of the box, so pictures of two texts can be compared, but
    // Lines() and Text() afterwards speak of the last text only.
    QImage Rendered(const QString& text) {
        m_box.SetText(text);
        return m_box.grab().toImage();
    }

    CColorEdit m_box;
};

TEST_F(ColorEditTest, DrawsYellowOnBlueWithNothingElse) {
    const QImage image = Rendered(QStringLiteral("Paris"));
    const int yellow = CountColour(image, image.rect(), TEXT_YELLOW);
    const int blue = CountColour(image, image.rect(), BACKGROUND_BLUE);
    // For a 1024 x 284 image this asks for more than 276275 of 290816 pixels, leaving under 5 per
    // cent for blended edges.
    EXPECT_GT(yellow, 100);
    // Antialiased edges blend the two; everything else is one or the other.
    EXPECT_GT(blue + yellow, image.width() * image.height() * 95 / 100);
    EXPECT_TRUE(AllColour(image, QRect(0, 0, 1024, 3), BACKGROUND_BLUE));
}

TEST_F(ColorEditTest, CentresAShortLineAtTheTop) {
    const QImage image = Rendered(QStringLiteral("Paris"));
    const auto [left, right] = ColumnsWithColour(image, image.rect(), TEXT_YELLOW);
    ASSERT_GE(left, 0);
    // The middle of the inked columns may lie from 506 to 518, since letters differ in the blank
    // space at their sides.
    EXPECT_NEAR((left + right) / 2, 512, 6);
    // The text stands on the first line of the box, not in its middle.
    EXPECT_EQ(CountColour(image, QRect(0, 150, 1024, 134), TEXT_YELLOW), 0);
}

TEST_F(ColorEditTest, ShowsTheBeginningOfALineWiderThanTheBox) {
    const QString longLine = QStringLiteral("Start ") + QString(200, QLatin1Char('W'));
    const QImage image = Rendered(longLine);
    const auto [left, right] = ColumnsWithColour(image, image.rect(), TEXT_YELLOW);
    EXPECT_LT(left, 12);
    EXPECT_GT(right, 1000);
    EXPECT_EQ(m_box.Lines().size(), 1);
}

TEST_F(ColorEditTest, KeepsMarkupAsPlainCharacters) {
    const QString markup = QStringLiteral("<b>x</b>");
    const QImage plain = Rendered(QStringLiteral("x"));
    const QImage marked = Rendered(markup);
    EXPECT_EQ(m_box.Lines().first(), markup);
    const auto [plainLeft, plainRight] = ColumnsWithColour(plain, plain.rect(), TEXT_YELLOW);
    const auto [markedLeft, markedRight] = ColumnsWithColour(marked, marked.rect(), TEXT_YELLOW);
    // The markup is eight characters against one. Read as a tag it would draw just the x, about as
    // wide as the plain picture, and fail the factor of 4.
    EXPECT_GT(markedRight - markedLeft, 4 * (plainRight - plainLeft));
    Rendered(QStringLiteral("<img src=\"x.png\">"));
    EXPECT_EQ(m_box.Lines().first(), QStringLiteral("<img src=\"x.png\">"));
}

TEST_F(ColorEditTest, CrLfIsOneLineBreak) {
    m_box.SetText(QStringLiteral("Team 1\r\n$0"));
    // Exactly two entries: a break counted for both CR and LF would put an empty line between the
    // name and the score.
    EXPECT_EQ(m_box.Lines(), (QStringList{QStringLiteral("Team 1"), QStringLiteral("$0")}));
    const QImage twoLines = m_box.grab().toImage();
    const QImage oneLine = Rendered(QStringLiteral("Team 1"));
    const auto lineHeight = QFontMetrics(m_box.font()).lineSpacing();
    // This strip is where a second line stands, one line spacing down. The one-line picture must
    // leave it empty, which shows that the ink comes from the second line.
    EXPECT_GT(CountColour(twoLines, QRect(0, lineHeight, 1024, lineHeight), TEXT_YELLOW), 0);
    EXPECT_EQ(CountColour(oneLine, QRect(0, lineHeight, 1024, lineHeight), TEXT_YELLOW), 0);
}

TEST_F(ColorEditTest, BoardBytesShowAsUtf8OrWindows1252) {
    m_box.SetBoardBytes("caf\xC3\xA9");
    EXPECT_EQ(m_box.Text(), QStringLiteral(u"café"));
    // E9 followed by a space is not valid UTF-8, so the bytes are read as Windows-1252, where E9
    // is é and 80 is the euro sign.
    m_box.SetBoardBytes("caf\xE9 \x80");
    EXPECT_EQ(m_box.Text(), QStringLiteral(u"café €"));
}

struct HeaderCase {
    const char* text;
    int lines;
    // True when the type shown is smaller than the board font the header was given.
    bool bSmaller;
    // True when the end of the text is lost even in the smaller type.
    bool bCut;
};

// Wrapped, a category's header holds two lines: a long name goes onto them
// in smaller type, and a longer one is cut at the end of the second, as the
// checker and the host's sheet judge it.
TEST(ColorEditHeader, ALongCategoryTakesTwoLinesOfItsHeaderInSmallerType) {
    const QSize screen = ScreenLayout::STANDARD_SCREEN;
    const QFont font = ScreenFonts::BoardFont();
    CColorEdit header(1028);
    header.setFont(font);
    header.resize(ScreenLayout::HeaderRect(screen, 1).size());
    header.SetWrap(true);
    // The limit makes the longest name end in a cut; wrapping by itself would go on to further
    // lines.
    header.SetMaxLines(ScreenFit::CATEGORY_LINES);
    const HeaderCase cases[] = {
        {"Rivers", 1, false, false},
        {"Instruments of the orchestra", 2, true, false},
        {"Rivers lakes and seas of every land and the great oceans that lie between them", 2, true,
         true},
    };
    for (const HeaderCase& headerCase : cases) {
        SCOPED_TRACE(headerCase.text);
        const QString text = QString::fromUtf8(headerCase.text);
        header.SetText(text);
        EXPECT_EQ(header.ShownLines().size(), headerCase.lines);
        EXPECT_EQ(header.ShownFont().pointSizeF() < font.pointSizeF(), headerCase.bSmaller);
        // WrapCategory gets only the text and the screen, so it has to find the header's size and
        // font by itself. If its rules and the box's drift apart, this comparison fails.
        const ScreenFit::Wrapped wrapped = ScreenFit::WrapCategory(text, screen);
        EXPECT_EQ(wrapped.lines, header.ShownLines());
        EXPECT_EQ(wrapped.bCut, headerCase.bCut);
        const QFontMetrics metrics(header.ShownFont());
        EXPECT_LE(header.ShownLines().size() * metrics.lineSpacing(), header.height());
        for (const QString& line : header.ShownLines())
            EXPECT_LE(metrics.horizontalAdvance(line), header.width()) << qPrintable(line);
        // With these options a name fits exactly when nothing of it is cut: true for the first two
        // cases, false for the third.
        EXPECT_EQ(ScreenFit::Measure(ScreenFit::Box::Category, text, screen, {false, true}).bFits,
                  !headerCase.bCut);
        // On one line only the shortest name fits.
        EXPECT_EQ(ScreenFit::Measure(ScreenFit::Box::Category, text, screen).bFits,
                  headerCase.lines == 1);
    }
    // Drawn, the two lines stand one above the other in the box.
    header.SetText(QStringLiteral("Instruments of the orchestra"));
    const QImage image = header.grab().toImage();
    // With an odd height the lower strip takes the extra row, so the two strips cover the image
    // without overlapping.
    const int half = image.height() / 2;
    EXPECT_GT(CountColour(image, QRect(0, 0, image.width(), half), TEXT_YELLOW), 20);
    EXPECT_GT(CountColour(image, QRect(0, half, image.width(), image.height() - half), TEXT_YELLOW),
              20);
    // Without the limit the small type of the longest name takes more lines.
    EXPECT_GT(
        ScreenFit::WrapToBox(QString::fromUtf8(cases[2].text), font, header.size()).lines.size(),
        ScreenFit::CATEGORY_LINES);
}

struct WholeCase {
    // Names the case in the failure output.
    const char* label;
    const char* text;
    QSize box;
    // An empty text still counts as one line.
    int lines;
    // How the type compares with the font's size: 1 as it is, 0 smaller
    // down to half of it, -1 smaller than half.
    int size;
};

// 72-point type, as the result's.
const WholeCase WHOLE_CASES[] = {
    // clang-format off
    {"fits as it is", "Owls Win!", {1024, 384}, 1, 1},
    {"nothing", "", {1024, 384}, 1, 1},
    {"smaller, on one line", "Owls, Foxes, Bears and Geese Tie!", {1024, 384}, 1, 0},
    {"at half the size, on two lines", "The Quizzly Bears and The Know-It-Alls Tie!",
     {1024, 384}, 2, 0},
    {"each paragraph on a line of its own", "Owls\nFoxes", {1024, 384}, 2, 1},
    {"a word wider than the box at half the size is broken, not cut",
     "Supercalifragilisticexpialidocious", {600, 384}, 2, 0},
    {"too tall at half the size: smaller still, on one line again",
     "The Quizzly Bears and The Know-It-Alls Tie!", {1024, 60}, 1, -1},
    {"too tall at half the size for a narrow box: smaller still, on more lines",
     "The Quizzly Bears and The Know-It-Alls Tie!", {300, 150}, 3, -1},
    // clang-format on
};

TEST(ScreenFit, FitWholeNeverCutsAText) {
    const QFont font = ScreenFonts::ResultFont();
    for (const WholeCase& testCase : WHOLE_CASES) {
        SCOPED_TRACE(testCase.label);
        const QString text = QString::fromUtf8(testCase.text);
        const ScreenFit::Wrapped whole = ScreenFit::FitWhole(text, font, testCase.box);
        EXPECT_FALSE(whole.bCut);
        // Wrapping may drop the space or newline at a break, so both are removed from each side
        // before comparing. "Owls\nFoxes" becomes "OwlsFoxes" either way, and a broken word must
        // join up again with no hyphen added.
        EXPECT_EQ(whole.lines.join(QString()).remove(' '), QString(text).remove('\n').remove(' '));
        EXPECT_EQ(whole.lines.size(), testCase.lines) << qPrintable(whole.lines.join(" | "));
        const double size = whole.font.pointSizeF();
        const double points = font.pointSizeF();
        if (testCase.size > 0) {
            // An unshrunk text must keep the whole font, not just its point size.
            EXPECT_EQ(whole.font, font);
        } else if (testCase.size == 0) {
            EXPECT_LT(size, points);
            // Exactly half belongs to this range: with 72-point type, 36 counts as 0 and only less
            // than 36 as -1.
            EXPECT_GE(size, points / 2);
        } else {
            EXPECT_LT(size, points / 2);
        }
        const QFontMetrics metrics(whole.font);
        for (const QString& line : whole.lines)
            EXPECT_LE(metrics.horizontalAdvance(line), testCase.box.width()) << qPrintable(line);
        // Height limits the type as well as width: three lines in a box 150 high allow a line
        // spacing of 50 at most.
        EXPECT_LE(whole.lines.size() * metrics.lineSpacing(), testCase.box.height());
    }
}

// Shown whole, the lines stand from the top of the box; the text's ink keeps
// clear of both its sides.
TEST_F(ColorEditTest, ShowsATextWholeFromTheTop) {
    m_box.setFont(ScreenFonts::ResultFont());
    // Box, font and text match the two-line case at half size in WHOLE_CASES, so the box has to
    // agree with FitWhole.
    m_box.resize(1024, 384);
    m_box.SetWhole(true);
    const QString text = QStringLiteral("The Quizzly Bears and The Know-It-Alls Tie!");
    const QImage image = Rendered(text);
    EXPECT_EQ(m_box.ShownLines().size(), 2);
    const auto [left, right] = ColumnsWithColour(image, image.rect(), TEXT_YELLOW);
    EXPECT_GT(left, 0);
    // Columns run from 0 to 1023, so at least one stays free of yellow on either side.
    EXPECT_LT(right, 1023);
    // This is a height in pixels, not a count of lines. It is taken from ShownFont() because
    // font() is still the larger type that was set.
    const int lines = 2 * QFontMetrics(m_box.ShownFont()).lineSpacing();
    EXPECT_GT(CountColour(image, QRect(0, 0, 1024, lines / 2), TEXT_YELLOW), 100);
    EXPECT_GT(CountColour(image, QRect(0, lines / 2, 1024, lines / 2), TEXT_YELLOW), 100);
    EXPECT_EQ(CountColour(image, QRect(0, lines, 1024, 384 - lines), TEXT_YELLOW), 0);
    // Not whole: the beginning of one line, cut at the box's right edge.
    m_box.SetWhole(false);
    // Turning the mode off takes effect on the text already held, with no new SetText() call.
    EXPECT_EQ(m_box.ShownLines(), QStringList{text});
}

} // namespace
