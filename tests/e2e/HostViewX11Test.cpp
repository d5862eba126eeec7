// The room's screens and the host's console on two X screens: a laptop's
// (the first, primary) and a projector's. The checks of the two-output sway
// run, and what headless sway cannot do: the host's clicks on the console.
// Read back with ImageMagick from each X screen; no window manager.
#include "CluePlay.h"
#include "TwoXScreensGameTest.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

// The clue's countdown shows the response when it runs out; a reveal seen
// later than this after the click that opened the clue proves nothing about
// a key.
constexpr int COUNTDOWN_MS = CluePlay::START_COUNT * CluePlay::COUNTDOWN_PERIOD_MS;

// A push button's outline is a grey line well darker than the window's
// ground, the same length above and below the button.
bool IsOutline(QRgb pixel, QRgb ground) {
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) &&
           qGray(ground) - qGray(pixel) > 32;
}

// The console's sixteen cell buttons in the board's order (column by
// column), found by their outlines; fewer when they are not all there.
std::vector<QRect> ConsoleCells(const QImage& console) {
    const QImage image = console.convertToFormat(QImage::Format_RGB32);
    const QRgb ground = image.pixel(image.width() - 1, image.height() - 1);
    constexpr int MIN_WIDTH = 30;
    // The rows of outline, by the columns they span.
    std::map<std::pair<int, int>, std::vector<int>> rowsByExtent;
    for (int y = 0; y < image.height(); ++y) {
        int start = -1;
        for (int x = 0; x <= image.width(); ++x) {
            const bool bOutline = x < image.width() && IsOutline(image.pixel(x, y), ground);
            if (bOutline && start < 0)
                start = x;
            if (!bOutline && start >= 0) {
                if (x - start >= MIN_WIDTH)
                    rowsByExtent[{start, x - 1}].push_back(y);
                start = -1;
            }
        }
    }
    std::vector<QRect> cells;
    for (const auto& [extent, rows] : rowsByExtent) {
        for (std::size_t top = 0; top + 1 < rows.size(); top += 2) {
            if (rows[top + 1] - rows[top] >= 20)
                cells.emplace_back(QPoint(extent.first, rows[top]),
                                   QPoint(extent.second, rows[top + 1]));
        }
    }
    // The cells share one size (a played one's outline is a little inside
    // it); other buttons and boxes have sizes of their own.
    constexpr int SIZE_SLACK = 8;
    const auto alike = [&cells](const QRect& cell) {
        return std::count_if(cells.begin(), cells.end(), [&cell](const QRect& other) {
            return std::abs(other.width() - cell.width()) <= SIZE_SLACK &&
                   std::abs(other.height() - cell.height()) <= SIZE_SLACK;
        });
    };
    std::ptrdiff_t most = 0;
    for (const QRect& cell : cells)
        most = std::max(most, alike(cell));
    cells.erase(std::remove_if(cells.begin(), cells.end(),
                               [&](const QRect& cell) { return alike(cell) < most; }),
                cells.end());
    std::sort(cells.begin(), cells.end(), [](const QRect& a, const QRect& b) {
        return std::pair(a.left(), a.top()) < std::pair(b.left(), b.top());
    });
    return cells;
}

class HostViewX11 : public CTwoXScreensGameTest {
protected:
    // A click on the cell in the console, with the pointer coming from the
    // other screen or not: the clue opens in the room, its response the
    // host's alone.
    void OpenFromConsole(int cell) {
        ASSERT_TRUE(WaitForLaptop([](const QImage& image) {
            return ConsoleCells(image).size() == 16;
        })) << "no sixteen cells on the console";
        const QPoint centre = ConsoleCells(m_lastLaptop)[cell].center();
        m_sinceClick.start();
        ASSERT_TRUE(s_screens->Click(LAPTOP, centre.x(), centre.y()));
        ASSERT_TRUE(WaitForRoom([](const GameScreens& s, const QImage& image) {
            return s.IsClue(image) && !s.ResponseShown(image);
        })) << "the click on the console opened no clue for cell "
            << cell;
        ASSERT_TRUE(WaitForLaptop([](const QImage& image) {
            return Count(image, HIDDEN_MARK) > 100 && Count(image, SHOWN_MARK) == 0;
        })) << "the console does not hold the response back";
        SaveScreens(QStringLiteral("cell-%1-hidden").arg(cell));
        const QImage room = s_screens->Screenshot(PROJECTOR);
        EXPECT_TRUE(Room().IsClue(room) && !Room().ResponseShown(room))
            << "the room shows the response";
    }

    // The response in the room after a key, before the countdown could have
    // shown it.
    void WaitForReveal(const char* why) {
        const int timeoutMs = COUNTDOWN_MS - 1000 - static_cast<int>(m_sinceClick.elapsed());
        ASSERT_GT(timeoutMs, 0) << "too slow to tell a key from the countdown";
        ASSERT_TRUE(WaitForRoom(
            [](const GameScreens& s, const QImage& image) { return s.ResponseShown(image); },
            timeoutMs))
            << why;
    }

    void WaitForBothOnTheBoard(int cell) {
        ASSERT_TRUE(WaitForRoom([cell](const GameScreens& s, const QImage& image) {
            return s.IsBoard(image) && s.CellPlayed(image, cell);
        })) << "the room did not come back to the board";
        ASSERT_TRUE(WaitForLaptop([](const QImage& image) {
            return Count(image, SHOWN_MARK) == 0 && Count(image, HIDDEN_MARK) == 0 &&
                   Count(image, GameScreens::CELL_BLUE) > 500;
        })) << "the console did not come back to the board";
        SaveScreens(QStringLiteral("cell-%1-back").arg(cell));
    }

    QElapsedTimer m_sinceClick;
};

TEST_F(HostViewX11, ScreenTwoHasTheRoomAndTheLaptopNothing) {
    StartGame({QStringLiteral("--screen"), QStringLiteral("2")});
    ASSERT_TRUE(WaitForRoom(
        [](const GameScreens& s, const QImage& image) { return s.IsBoard(image); }, 15000))
        << "the board did not come up on the projector";
    // A clue and back first, so that a window the game opens late is up.
    const QPoint cell = Room().Cell(6).center();
    ASSERT_TRUE(s_screens->Click(PROJECTOR, cell.x(), cell.y()));
    ASSERT_TRUE(WaitForRoom([](const GameScreens& s, const QImage& image) {
        return s.IsClue(image);
    })) << "no clue on the projector";
    ASSERT_TRUE(s_screens->Key(QStringLiteral("Return")));
    ASSERT_TRUE(WaitForRoom([](const GameScreens& s, const QImage& image) {
        return s.IsBoard(image) && s.CellPlayed(image, 6);
    })) << "the board did not come back";
    ExpectNothingOnTheLaptop();
    ASSERT_TRUE(s_screens->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(HostViewX11, ConsoleOnTheLaptopRunsTheRoomWithClicksAndKeys) {
    StartGame({QStringLiteral("--host-view")});
    ASSERT_TRUE(WaitForRoom(
        [](const GameScreens& s, const QImage& image) { return s.IsBoard(image); }, 15000))
        << "the board did not come up on the projector";
    ASSERT_NO_FATAL_FAILURE(FindConsoleAloneOnTheLaptop());
    // Its miniature of the room shows the board too.
    EXPECT_TRUE(WaitForLaptop([](const QImage& image) {
        return Count(image, GameScreens::CELL_BLUE) > 500 &&
               Count(image, GameScreens::GROUND_BLUE) > 500;
    }));

    // Cell 0: 5 typed on the console shows the response, Enter on the room
    // ends the clue.
    ASSERT_NO_FATAL_FAILURE(OpenFromConsole(0));
    ASSERT_NO_FATAL_FAILURE(FocusConsole());
    ASSERT_TRUE(s_screens->Key(QStringLiteral("5")));
    ASSERT_NO_FATAL_FAILURE(WaitForReveal("5 on the console showed the room no response"));
    EXPECT_TRUE(WaitForLaptop([](const QImage& image) {
        return Count(image, SHOWN_MARK) > 100 && Count(image, HIDDEN_MARK) == 0;
    })) << "the console did not mark the response as shown";
    SaveScreens(QStringLiteral("cell-0-shown"));
    ASSERT_NO_FATAL_FAILURE(FocusRoom());
    ASSERT_TRUE(s_screens->Key(QStringLiteral("Return")));
    ASSERT_NO_FATAL_FAILURE(WaitForBothOnTheBoard(0));

    // Cell 5: team 3's key on the console scores in the room, and Enter
    // there ends the clue.
    const QImage before = m_lastRoom;
    ASSERT_NO_FATAL_FAILURE(OpenFromConsole(5));
    ASSERT_NO_FATAL_FAILURE(FocusConsole());
    ASSERT_TRUE(s_screens->Key(QStringLiteral("3")));
    ASSERT_NO_FATAL_FAILURE(WaitForReveal("3 on the console did not end the clue in the room"));
    ASSERT_TRUE(s_screens->Key(QStringLiteral("Return")));
    ASSERT_NO_FATAL_FAILURE(WaitForBothOnTheBoard(5));
    for (int team = 0; team < 4; ++team) {
        EXPECT_EQ(Room().ScoreBox(m_lastRoom, team) == Room().ScoreBox(before, team), team != 2)
            << "team " << team + 1 << "'s score";
    }

    ASSERT_NO_FATAL_FAILURE(FocusConsole());
    ASSERT_TRUE(s_screens->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

// With no window manager, the clue closed by Enter typed in the room leaves
// the keyboard on the projector's root window, and the pointer resting on the
// laptop gives it to nobody: the board takes it back by itself.
TEST_F(HostViewX11, TheBoardTakesTheKeyboardBackWhenAClueCloses) {
    StartGame({QStringLiteral("--host-view")});
    ASSERT_TRUE(WaitForRoom(
        [](const GameScreens& s, const QImage& image) { return s.IsBoard(image); }, 15000))
        << "the board did not come up on the projector";
    ASSERT_NO_FATAL_FAILURE(FindConsoleAloneOnTheLaptop());
    ASSERT_NO_FATAL_FAILURE(OpenFromConsole(2));
    ASSERT_NO_FATAL_FAILURE(FocusRoom());
    // The host's hand goes back to the laptop, without a click.
    ASSERT_TRUE(s_screens->Xdo({"mousemove", "--screen", QString::number(LAPTOP), "5",
                                QString::number(LAPTOP_SIZE.height() - 5)}));
    ASSERT_TRUE(s_screens->Key(QStringLiteral("Return")));
    ASSERT_NO_FATAL_FAILURE(WaitForBothOnTheBoard(2));
    ASSERT_TRUE(s_screens->Key(QStringLiteral("x")));
    ASSERT_TRUE(WaitForRoom(
        [](const GameScreens& s, const QImage& image) { return s.IsResult(image); }, 10000))
        << "X after the clue reached no window of the game";
    ASSERT_TRUE(s_screens->Key(QStringLiteral("Return")));
    EXPECT_EQ(WaitForExit(), 0);
}

// Two X screens are each "default" to Qt: the list names them apart, and the
// projector's name puts the room there.
// The host's questions come to the laptop: S typed in the room or on the
// console opens the scores dialog there, drawn, over the console; the
// projector gets no window of it.
TEST_F(HostViewX11, TheScoresDialogOpensDrawnOnTheLaptop) {
    StartGame({QStringLiteral("--host-view")});
    ASSERT_TRUE(WaitForRoom(
        [](const GameScreens& s, const QImage& image) { return s.IsBoard(image); }, 15000))
        << "the board did not come up on the projector";
    ASSERT_NO_FATAL_FAILURE(FindConsoleAloneOnTheLaptop());
    const int roomWindows = static_cast<int>(s_screens->WindowsOn(PROJECTOR, GAME_CLASS).size());
    const QRect middle(LAPTOP_SIZE.width() / 2 - 60, LAPTOP_SIZE.height() / 2 - 30, 120, 60);
    for (const bool bFromConsole : {false, true}) {
        SCOPED_TRACE(bFromConsole ? "S on the console" : "S in the room");
        if (bFromConsole)
            ASSERT_NO_FATAL_FAILURE(FocusConsole());
        else
            ASSERT_NO_FATAL_FAILURE(FocusRoom());
        const QImage before = s_screens->Screenshot(LAPTOP).copy(middle);
        ASSERT_TRUE(s_screens->Key(QStringLiteral("s")));
        ASSERT_TRUE(Eventually([] { return s_screens->WindowsOn(LAPTOP, GAME_CLASS).size() == 2; },
                               10000, 100))
            << "no dialog on the laptop";
        // Drawn: the middle of the laptop is the dialog's, in more than one
        // colour, and no longer the console's.
        EXPECT_TRUE(WaitForLaptop([&](const QImage& image) {
            const QImage now = image.copy(middle);
            return now != before && now.convertToFormat(QImage::Format_RGB32) !=
                                        QImage(now.size(), QImage::Format_RGB32);
        })) << "the dialog was not drawn";
        SaveScreens(bFromConsole ? QStringLiteral("scores-from-console")
                                 : QStringLiteral("scores-from-room"));
        EXPECT_EQ(static_cast<int>(s_screens->WindowsOn(PROJECTOR, GAME_CLASS).size()),
                  roomWindows);
        ASSERT_TRUE(s_screens->Key(QStringLiteral("Escape")));
        ASSERT_TRUE(Eventually([] { return s_screens->WindowsOn(LAPTOP, GAME_CLASS).size() == 1; },
                               10000, 100))
            << "Escape did not close the dialog";
    }
    ASSERT_NO_FATAL_FAILURE(FocusRoom());
    ASSERT_TRUE(s_screens->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(HostViewX11, ListedNamesTellTheTwoXScreensApart) {
    QProcess list;
    list.setProcessEnvironment(s_screens->Environment());
    list.start(QStringLiteral(QUIZMORA_BINARY), {QStringLiteral("--list-screens")});
    ASSERT_TRUE(list.waitForFinished(15000));
    ASSERT_EQ(list.exitCode(), 0);
    const QStringList lines =
        QString::fromLocal8Bit(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << qPrintable(lines.join('|'));
    const QString laptop = lines[0].section(' ', 1, 1);
    const QString projector = lines[1].section(' ', 1, 1);
    EXPECT_NE(laptop, projector) << qPrintable(lines.join('|'));
    StartGame({QStringLiteral("--screen"), projector});
    ASSERT_TRUE(WaitForRoom(
        [](const GameScreens& s, const QImage& image) { return s.IsBoard(image); }, 15000))
        << "--screen " << qPrintable(projector) << " did not put the board on the projector";
    ExpectNothingOnTheLaptop();
    ASSERT_TRUE(s_screens->Key(QStringLiteral("Escape")));
    EXPECT_EQ(WaitForExit(), 0);
}

} // namespace
