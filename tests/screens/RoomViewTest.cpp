/*
 * These tests show the board, clue and result screens in fitted and wrapped views and hold their
 * boxes, type and pixels against the 1024x768 layout or the screen's own size. Each one sets the
 * view, builds a dialog, registers its checks with WhenRunning and then calls RunPage. The checks
 * run while the page is up, since geometry, shown lines and grabbed images are read from the live
 * dialog, and they end by pressing Escape so that RunPage can return. Expected positions are
 * worked out here from the screen size, so the tests hold on screens of different sizes.
 */
#include "BoardDlg.h"
#include "CellButton.h"
#include "ClueDlg.h"
#include "ColorEdit.h"
#include "Colors.h"
#include "ResultDlg.h"
#include "RoomScreen.h"
#include "ScreenFonts.h"
#include "ScreenLayout.h"
#include "ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>

namespace {

using namespace ScreenTest;

const QString SAMPLE_BOARD = QStringLiteral(QUIZMORA_SOURCE_DIR "/questions/capitals.qzm");
const QSize LAYOUT = ScreenLayout::STANDARD_SCREEN;

class RoomViewTest : public testing::Test, protected CTestRoom {
protected:
    RoomViewTest() { m_night.OpenClue(0); }
    void SetView(RoomView view) { m_screen.SetView(view); }

    // The screen's pixels per pixel of the 1024x768 layout.
    static double Scale() {
        // The smaller ratio is the one at which both sides still fit. A 1920x1080 screen gives
        // 1.875 and 1.40625, so the layout is shown at 1.40625, as 1440x1080.
        return std::min(ScreenSize().width() / 1024.0, ScreenSize().height() / 768.0);
    }

    // A box of the fitted screen stands where the 1024x768 box does, scaled
    // and centred, to a pixel.
    static void ExpectInProportion(const QRect& shown, const QRect& laidOut) {
        const double scale = Scale();
        // What the scaled layout leaves over is split evenly. On 1920x1080 that is 240 pixels on
        // the left and none on top, so a box laid out at x 27 is expected near 240 + 27 * 1.40625,
        // about 278.
        const double left = (ScreenSize().width() - LAYOUT.width() * scale) / 2;
        const double top = (ScreenSize().height() - LAYOUT.height() * scale) / 2;
        // The margin of 1.5 leaves room for rounding to whole pixels, as a width can be off by the
        // rounding of both its edges.
        EXPECT_NEAR(shown.left(), left + laidOut.left() * scale, 1.5) << laidOut.x();
        EXPECT_NEAR(shown.top(), top + laidOut.top() * scale, 1.5) << laidOut.y();
        EXPECT_NEAR(shown.width(), laidOut.width() * scale, 1.5) << laidOut.width();
        EXPECT_NEAR(shown.height(), laidOut.height() * scale, 1.5) << laidOut.height();
    }

    // The bands of the screen outside the fitted layout.
    static std::vector<QRect> Bars() {
        // QRect's right() and bottom() name the last pixel inside, hence the + 1 and - 1 below.
        // With columns 240 to 1679 covered on a screen 1920 wide, the right bar starts at 1680 and
        // is 240 wide.
        const QRect covered = ScreenLayout::FrameFor(ScreenSize(), true).Covered();
        const QSize screen = ScreenSize();
        std::vector<QRect> bars;
        // Bars stand at the sides or at the top and bottom, depending on the screen's shape. A
        // screen in the layout's own shape has none and the list stays empty.
        if (covered.left() > 0) {
            bars.emplace_back(0, 0, covered.left(), screen.height());
            bars.emplace_back(covered.right() + 1, 0, screen.width() - covered.right() - 1,
                              screen.height());
        }
        if (covered.top() > 0) {
            bars.emplace_back(0, 0, screen.width(), covered.top());
            bars.emplace_back(0, covered.bottom() + 1, screen.width(),
                              screen.height() - covered.bottom() - 1);
        }
        return bars;
    }

    static void ExpectBarsAndCornersInTheGround(const QImage& image) {
        const QSize screen = ScreenSize();
        // The corners are checked apart from the bars, so there is something to check even when
        // the screen has no bars.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(screen.width() - 1, 0), QPoint(0, screen.height() - 1),
              QPoint(screen.width() - 1, screen.height() - 1)})
            EXPECT_EQ(QColor(image.pixel(corner)), BACKGROUND_BLUE)
                << corner.x() << "," << corner.y();
        for (const QRect& bar : Bars())
            EXPECT_TRUE(AllColour(image, bar, BACKGROUND_BLUE))
                << bar.x() << "," << bar.y() << " " << bar.width() << "x" << bar.height();
    }
};

TEST_F(RoomViewTest, TheFrameCoversTheScreenInTheLayoutsShape) {
    const ScreenLayout::Frame frame = ScreenLayout::FrameFor(ScreenSize(), true);
    EXPECT_EQ(frame.layout, LAYOUT);
    const QRect covered = frame.Covered();
    // One pair of sides touches the screen's edges, the other is centred.
    EXPECT_TRUE(covered.width() == ScreenSize().width() ||
                covered.height() == ScreenSize().height());
    // Rounding to whole pixels shifts the ratio a little: one pixel of width at a height of 768
    // changes it by about 0.0013.
    EXPECT_NEAR(static_cast<double>(covered.width()) / covered.height(), 4.0 / 3.0, 0.005);
    // An odd remainder cannot be halved, so the two sides may differ by one pixel: 341 splits into
    // 170 and 171.
    EXPECT_LE(std::abs(covered.left() - (ScreenSize().width() - covered.right() - 1)), 1);
    EXPECT_LE(std::abs(covered.top() - (ScreenSize().height() - covered.bottom() - 1)), 1);
    // Without the fit, the layout is the screen's own pixels.
    const ScreenLayout::Frame own = ScreenLayout::FrameFor(ScreenSize(), false);
    EXPECT_EQ(own.layout, ScreenSize());
    EXPECT_EQ(own.Place(QRect(27, 100, 150, 150)), QRect(27, 100, 150, 150));
}

TEST_F(RoomViewTest, FittedBoardKeepsEveryBoxInProportion) {
    SetView({true, false});
    CBoardDlg board(m_room);
    board.m_strQuestionPath = SAMPLE_BOARD;
    WhenRunning([&] {
        for (int column = 0; column < COLUMN_COUNT; ++column)
            ExpectInProportion(board.m_editCategory[column]->geometry(),
                               ScreenLayout::HeaderRect(LAYOUT, column));
        for (int cell = 0; cell < CELL_COUNT; ++cell)
            ExpectInProportion(board.m_btnCell[cell]->geometry(),
                               ScreenLayout::CellRect(LAYOUT, cell));
        for (int team = 0; team < TEAM_COUNT; ++team)
            ExpectInProportion(board.m_editScore[team]->geometry(),
                               ScreenLayout::ScoreRect(LAYOUT, team));
        EXPECT_NEAR(board.m_editScore[0]->font().pointSizeF(),
                    ScreenFonts::BoardFont().pointSizeF() * Scale(), 0.01);
        const QImage image = board.grab().toImage();
        ExpectBarsAndCornersInTheGround(image);
        // The cell's picture fills the larger cell: its yellow figure spans
        // the middle of it, not the top left 150 pixels alone.
        const QRect cell = board.m_btnCell[0]->geometry();
        // The middle of the yellow columns must lie within a tenth of the cell's width of the
        // cell's centre. In a cell 211 pixels wide that is 21 pixels, while a figure centred in
        // the left 150 alone would be 30 off.
        const auto [first, last] = ColumnsWithColour(image, cell, TEXT_YELLOW);
        EXPECT_NEAR((first + last) / 2.0, cell.center().x(), cell.width() / 10.0);
        PressKey(&board, Qt::Key_Escape);
    });
    RunPage(board);
}

TEST_F(RoomViewTest, FittedClueAndResultKeepTheirBoxesInProportion) {
    SetView({true, false});
    {
        CClueDlg clue(m_room);
        clue.SetClue("It stands on the Seine");
        clue.SetResponse("Paris");
        WhenRunning([&] {
            ExpectInProportion(clue.m_editClue->geometry(), ScreenLayout::ClueRect(LAYOUT));
            ExpectInProportion(clue.m_editResponse->geometry(), ScreenLayout::ResponseRect(LAYOUT));
            ExpectInProportion(clue.m_editCountdown->geometry(),
                               ScreenLayout::CountdownRect(LAYOUT));
            EXPECT_NEAR(clue.m_editClue->font().pointSizeF(),
                        ScreenFonts::ClueFont().pointSizeF() * Scale(), 0.01);
            ExpectBarsAndCornersInTheGround(clue.grab().toImage());
            PressKey(&clue, Qt::Key_Escape);
        });
        RunPage(clue);
    }
    CResultDlg result(m_room);
    result.SetScores({0, 100, 0, 0});
    WhenRunning([&] {
        ExpectInProportion(result.m_editResult->geometry(), ScreenLayout::ResultRect(LAYOUT));
        EXPECT_NEAR(result.m_editResult->font().pointSizeF(),
                    ScreenFonts::ResultFont().pointSizeF() * Scale(), 0.01);
        ExpectBarsAndCornersInTheGround(result.grab().toImage());
        PressKey(&result, Qt::Key_Escape);
    });
    RunPage(result);
}

// No view is set here, so this also pins the room's default, which neither fits nor wraps.
TEST_F(RoomViewTest, WithoutTheFitTheBoxesAreTheScreensOwnPixels) {
    CClueDlg clue(m_room);
    WhenRunning([&] {
        EXPECT_EQ(clue.m_editClue->geometry(), ScreenLayout::ClueRect(ScreenSize()));
        EXPECT_EQ(clue.m_editClue->font(), ScreenFonts::ClueFont());
        PressKey(&clue, Qt::Key_Escape);
    });
    RunPage(clue);
}

// The line count is a lower bound because the real one depends on the screen's width. It is 2 only
// for the text that is expected to break in any case.
struct WrapCase {
    const char* name;
    const char* clue;
    int minimumLines;
};

// Texts as a host writes them, in the clue box of this screen.
TEST_F(RoomViewTest, WrappedCluesShowTheirBeginningAndNoLineWiderThanTheScreen) {
    // Accented letters are spelled as UTF-8 bytes. A hex escape takes in every hex digit that
    // follows it, so before a letter from a to f the literal would have to be split.
    const WrapCase cases[] = {
        {"short", "Paris", 1},
        {"two lines", "It stands on the Seine and has a tall iron tower", 1},
        {"many lines",
         "This city on the Seine has a tall iron tower, a cathedral on an island, a museum with "
         "a glass pyramid in its courtyard and more bridges than most, and it is the capital",
         2},
        {"one long word",
         "Donaudampfschifffahrtsgesellschaftskapit\xC3\xA4nswitwenrentenversicherungsanstalt", 1},
        {"accented letters",
         "Z\xC3\xBCrich, Gen\xC3\xA8ve and Bern are in it, and so are Lug\xC3\xA1no and "
         "Neuch\xC3\xA2tel on their lakes",
         1},
    };
    SetView({false, true});
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        CClueDlg clue(m_room);
        clue.SetClue(c.clue);
        // The response gets the same text, so both halves of the screen are tried with every case.
        clue.SetResponse(c.clue);
        WhenRunning([&] {
            TypeKey(&clue, Qt::Key_5);
            CColorEdit* box = clue.m_editClue;
            const QStringList lines = box->ShownLines();
            const QFontMetrics metrics(box->ShownFont());
            // Each minimum is at least 1, so this also guards the call to front() below.
            ASSERT_GE(lines.size(), c.minimumLines);
            // The first line shown must be the start of the text. A text centred as a whole and
            // cut at both ends would fail here.
            EXPECT_TRUE(QString::fromUtf8(c.clue).startsWith(lines.front()));
            EXPECT_LE(lines.size() * metrics.lineSpacing(), box->height());
            for (const QString& line : lines)
                EXPECT_LE(metrics.horizontalAdvance(line), box->width()) << qPrintable(line);
            // The type shrinks no further than half its size.
            EXPECT_GE(box->ShownFont().pointSizeF(), box->font().pointSizeF() / 2 - 0.1);
            // The clue's yellow stays in the upper half, the response's in
            // the lower half.
            const QImage image = clue.grab().toImage();
            const int middle = ScreenSize().height() / 2;
            // The top 100 rows are left out here and must hold no yellow at all below, which would
            // show a text that runs out of its box upwards.
            EXPECT_GT(CountColour(image, QRect(0, 100, image.width(), middle - 100), TEXT_YELLOW),
                      0);
            EXPECT_GT(CountColour(image, clue.m_editResponse->geometry(), TEXT_YELLOW), 0);
            EXPECT_EQ(CountColour(image, QRect(0, 0, image.width(), 100), TEXT_YELLOW), 0);
            PressKey(&clue, Qt::Key_Escape);
        });
        RunPage(clue);
    }
}

TEST_F(RoomViewTest, WrappedLinesStandInTheMiddleOfTheirHalf) {
    SetView({false, true});
    CClueDlg clue(m_room);
    clue.SetClue("Paris");
    WhenRunning([&] {
        const QImage image = clue.grab().toImage();
        const QRect box = clue.m_editClue->geometry();
        int firstRow = -1;
        int lastRow = -1;
        // The box is scanned in strips one pixel high. The first strip with yellow sets firstRow
        // once, and each later one moves lastRow on.
        for (int y = box.top(); y <= box.bottom(); ++y) {
            if (CountColour(image, QRect(box.left(), y, box.width(), 1), TEXT_YELLOW) == 0)
                continue;
            firstRow = firstRow < 0 ? y : firstRow;
            lastRow = y;
        }
        // Without any yellow both rows would still be -1, and their mean would say nothing about
        // the position.
        ASSERT_GE(firstRow, 0);
        // The eighth of the box's height allows for the shape of the letters: Paris has a capital
        // but nothing below the baseline, so its ink lies off the middle of its line.
        EXPECT_NEAR((firstRow + lastRow) / 2.0, box.center().y(), box.height() / 8.0);
        PressKey(&clue, Qt::Key_Escape);
    });
    RunPage(clue);
}

TEST_F(RoomViewTest, WithoutWrapALongClueIsOneLine) {
    CClueDlg clue(m_room);
    clue.SetClue("This city on the Seine has a tall iron tower, a cathedral on an island and more");
    WhenRunning([&] {
        EXPECT_EQ(clue.m_editClue->ShownLines().size(), 1);
        // The full clue font shows that the text was not shrunk to fit either, however wide it
        // runs.
        EXPECT_EQ(clue.m_editClue->ShownFont(), ScreenFonts::ClueFont());
        PressKey(&clue, Qt::Key_Escape);
    });
    RunPage(clue);
}

// A board whose first category is too long for one line of its header.
QString WriteLongCategoryBoard(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("long.qzm"));
    QFile file(path);
    // The empty path tells the caller that the board could not be written, and the test stops
    // there.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QTextStream out(&file);
    out << "World Capitals and Great Rivers\nScience\nHistory\nMusic\n";
    // Every cell takes two lines, one for the clue and one for the response, after the four
    // categories.
    for (int line = 0; line < 2 * CELL_COUNT; ++line)
        out << "Text " << line << "\n";
    // The stream was declared after the file, so on return it is destroyed first and flushes its
    // text into the file before that closes. The board is complete on disk when the caller gets
    // the path.
    return path;
}

TEST_F(RoomViewTest, WithWrapALongCategoryTakesMoreLinesOfItsHeaderAndStaysWhole) {
    const QString name = QStringLiteral("World Capitals and Great Rivers");
    // The folder and the board in it are removed with this object, so it has to outlive every
    // round of the loop.
    QTemporaryDir dir;
    const QString path = WriteLongCategoryBoard(dir);
    ASSERT_FALSE(path.isEmpty());
    for (const RoomView view :
         {RoomView{false, false}, RoomView{false, true}, RoomView{true, true}}) {
        SCOPED_TRACE(testing::Message() << "fit " << view.bFit << ", wrap " << view.bWrap);
        SetView(view);
        m_night.CloseClue();
        CBoardDlg board(m_room);
        board.m_strQuestionPath = path;
        WhenRunning([&] {
            CColorEdit* header = board.m_editCategory[0];
            const QStringList lines = header->ShownLines();
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_TRUE(lines.front().startsWith(QStringLiteral("World")));
            // The width is measured in the header's own font, not the shown one, which may already
            // be smaller. The answer depends on the screen and the view, so it is worked out anew
            // in each round.
            const bool bTooWide =
                QFontMetrics(header->font()).horizontalAdvance(name) > header->width();
            if (!view.bWrap) {
                EXPECT_EQ(lines.size(), 1);
            } else {
                // Where one line cannot hold it, it takes two, each whole
                // inside the header, and the name is all there.
                EXPECT_EQ(lines.size(), bTooWide ? 2 : 1);
                const QFontMetrics metrics(header->ShownFont());
                for (const QString& line : lines)
                    EXPECT_LE(metrics.horizontalAdvance(line), header->width()) << qPrintable(line);
                // The space at a break belongs to neither line, so joining with one space has to
                // give the name back exactly. A lost or cut word would show here.
                EXPECT_EQ(lines.join(QLatin1Char(' ')), name);
            }
            PressKey(&board, Qt::Key_Escape);
        });
        RunPage(board);
    }
}

} // namespace
