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

// The outlined boxes of the console's picture: its push buttons.
std::vector<QRect> OutlinedBoxes(const QImage& console) {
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
    std::vector<QRect> boxes;
    for (const auto& [extent, rows] : rowsByExtent) {
        for (std::size_t top = 0; top + 1 < rows.size(); top += 2) {
            if (rows[top + 1] - rows[top] >= 20)
                boxes.emplace_back(QPoint(extent.first, rows[top]),
                                   QPoint(extent.second, rows[top + 1]));
        }
    }
    return boxes;
}

// The console's sixteen cell buttons in the board's order (column by
// column), found by their outlines; fewer when they are not all there.
std::vector<QRect> ConsoleCells(const QImage& console) {
    std::vector<QRect> cells = OutlinedBoxes(console);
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

// The console's "Scores and names..." button: the last of the three stacked
// beside the night's steps, at the bottom right; empty when not found.
QRect ScoresButton(const QImage& console) {
    std::vector<QRect> column;
    for (const QRect& box : OutlinedBoxes(console)) {
        if (box.left() > console.width() * 3 / 5 && box.top() > console.height() / 2 &&
            box.height() < 60)
            column.push_back(box);
    }
    std::sort(column.begin(), column.end(),
              [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    return column.size() == 3 ? column.back() : QRect();
}

// A question drawn in its window: a frame of one light colour, its ground,
// around dark text.
bool IsDrawnQuestion(const QImage& screen, const QRect& window) {
    const QImage image = screen.copy(window).convertToFormat(QImage::Format_RGB32);
    if (image.width() < 100 || image.height() < 50)
        return false;
    constexpr int INSET = 2;
    const QRgb ground = image.pixel(INSET, INSET);
    if (qGray(ground) < 160)
        return false;
    for (int x = INSET; x < image.width() - INSET; ++x) {
        if (image.pixel(x, INSET) != ground || image.pixel(x, image.height() - 1 - INSET) != ground)
            return false;
    }
    for (int y = INSET; y < image.height() - INSET; ++y) {
        if (image.pixel(INSET, y) != ground || image.pixel(image.width() - 1 - INSET, y) != ground)
            return false;
    }
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    }
    return dark > 50;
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

    // The console among the game's windows on the laptop, by its title,
    // into m_strConsole.
    void FindConsoleOnTheLaptop() {
        ASSERT_TRUE(Eventually(
            [&] {
                for (const QString& window : s_screens->WindowsOn(LAPTOP, GAME_CLASS)) {
                    QStringList name;
                    if (s_screens->Xdo({"getwindowname", window}, &name) &&
                        name.value(0) == CONSOLE_TITLE)
                        m_strConsole = window;
                }
                return !m_strConsole.isEmpty();
            },
            15000, 100))
            << "no console on the laptop";
    }

    // The host's question on the laptop, beside the console, drawn there;
    // the projector shows nothing of it. Its window is returned.
    QString ExpectQuestionOnTheLaptop(const QString& name) {
        QStringList windows;
        EXPECT_TRUE(Eventually(
            [&] {
                windows = s_screens->WindowsOn(LAPTOP, GAME_CLASS);
                windows.removeAll(m_strConsole);
                return windows.size() == 1;
            },
            10000, 100))
            << "no question on the laptop: " << qPrintable(windows.join(' '));
        if (windows.size() != 1)
            return {};
        const QRect window = WindowRect(windows.front());
        const bool bDrawn =
            WaitForLaptop([&](const QImage& image) { return IsDrawnQuestion(image, window); });
        m_lastRoom = s_screens->Screenshot(PROJECTOR);
        SaveScreens(name);
        EXPECT_TRUE(bDrawn) << "the question was not drawn";
        EXPECT_TRUE(QRect(QPoint(), LAPTOP_SIZE).contains(window.center()));
        if (bDrawn) {
            const QRgb ground = m_lastLaptop.pixel(window.topLeft() + QPoint(2, 2));
            EXPECT_LT(Count(m_lastRoom, QColor(ground)), window.width() * window.height() / 4)
                << "the projector shows the question";
        }
        return windows.front();
    }

    // Where the window is on its screen: with no window manager, no frame.
    QRect WindowRect(const QString& window) const {
        QStringList lines;
        if (!s_screens->Xdo({"getwindowgeometry", "--shell", window}, &lines))
            return {};
        std::map<QString, int> values;
        for (const QString& line : lines)
            values[line.section('=', 0, 0)] = line.section('=', 1).toInt();
        return {values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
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
// console, or the console's button, opens the scores dialog there, drawn,
// over the console; the projector gets no window of it.
TEST_F(HostViewX11, TheScoresDialogOpensDrawnOnTheLaptop) {
    StartGame({QStringLiteral("--host-view")});
    ASSERT_TRUE(WaitForRoom(
        [](const GameScreens& s, const QImage& image) { return s.IsBoard(image); }, 15000))
        << "the board did not come up on the projector";
    ASSERT_NO_FATAL_FAILURE(FindConsoleAloneOnTheLaptop());
    const int roomWindows = static_cast<int>(s_screens->WindowsOn(PROJECTOR, GAME_CLASS).size());
    const QRect middle(LAPTOP_SIZE.width() / 2 - 60, LAPTOP_SIZE.height() / 2 - 30, 120, 60);
    enum class Way { KeyInTheRoom, KeyOnTheConsole, ConsoleButton };
    for (const Way way : {Way::KeyInTheRoom, Way::KeyOnTheConsole, Way::ConsoleButton}) {
        const QString name = way == Way::KeyInTheRoom      ? QStringLiteral("scores-from-room")
                             : way == Way::KeyOnTheConsole ? QStringLiteral("scores-from-console")
                                                           : QStringLiteral("scores-by-button");
        SCOPED_TRACE(qPrintable(name));
        if (way == Way::KeyInTheRoom)
            ASSERT_NO_FATAL_FAILURE(FocusRoom());
        else
            ASSERT_NO_FATAL_FAILURE(FocusConsole());
        const QImage before = s_screens->Screenshot(LAPTOP).copy(middle);
        if (way == Way::ConsoleButton) {
            ASSERT_TRUE(WaitForLaptop([](const QImage& image) {
                return !ScoresButton(image).isEmpty();
            })) << "no \"Scores and names...\" button on the console";
            const QPoint button = ScoresButton(m_lastLaptop).center();
            ASSERT_TRUE(s_screens->Click(LAPTOP, button.x(), button.y()));
        } else {
            ASSERT_TRUE(s_screens->Key(QStringLiteral("s")));
        }
        const QString dialog = ExpectQuestionOnTheLaptop(name);
        ASSERT_FALSE(dialog.isEmpty());
        // Over the console: its middle is the dialog's, no longer the console's.
        EXPECT_NE(m_lastLaptop.copy(middle), before);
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

// A night left on the board is offered again at the next start: the question
// comes up on the laptop, drawn, and not in the room; Enter takes it
// and the room goes on with the clue played.
TEST_F(HostViewX11, TheResumeQuestionOpensDrawnOnTheLaptop) {
    StartGame({QStringLiteral("--host-view")});
    ASSERT_TRUE(WaitForRoom(
        [](const GameScreens& s, const QImage& image) { return s.IsBoard(image); }, 15000))
        << "the board did not come up on the projector";
    const QPoint cell = Room().Cell(6).center();
    ASSERT_TRUE(s_screens->Click(PROJECTOR, cell.x(), cell.y()));
    ASSERT_TRUE(WaitForRoom([](const GameScreens& s, const QImage& image) {
        return s.IsClue(image);
    })) << "no clue on the projector";
    ASSERT_TRUE(s_screens->Key(QStringLiteral("Return")));
    ASSERT_TRUE(WaitForRoom([](const GameScreens& s, const QImage& image) {
        return s.IsBoard(image) && s.CellPlayed(image, 6);
    })) << "the board did not come back";
    ASSERT_TRUE(s_screens->Key(QStringLiteral("Escape")));
    ASSERT_EQ(WaitForExit(), 0);

    StartGame({QStringLiteral("--host-view")});
    ASSERT_NO_FATAL_FAILURE(FindConsoleOnTheLaptop());
    const QString question = ExpectQuestionOnTheLaptop(QStringLiteral("resume"));
    ASSERT_FALSE(question.isEmpty());
    ASSERT_TRUE(s_screens->Focus(question));
    ASSERT_TRUE(s_screens->Key(QStringLiteral("Return")));
    ASSERT_TRUE(
        WaitForRoom([](const GameScreens& s,
                       const QImage& image) { return s.IsBoard(image) && s.CellPlayed(image, 6); },
                    15000))
        << "the night did not go on";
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
