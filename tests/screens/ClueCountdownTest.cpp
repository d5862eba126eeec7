// The countdown in real time: the run down to the buzzer takes seventeen
// seconds.
#include "ClueDlg.h"
#include "ColorEdit.h"
#include "ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>

#include <QAbstractEventDispatcher>

namespace {

using namespace ScreenTest;

// A room whose night has its first clue open.
struct CClueRoom : CTestRoom {
    CClueRoom() { m_night.OpenClue(0); }
};

TEST(ClueCountdown, RunsDownToTheBuzzerThenRevealsTheResponse) {
    CClueRoom room;
    const CCueRecorder& cues = room.m_cues;
    CClueDlg clue(room.m_room);
    clue.SetResponse("Rome");
    QStringList shown;
    bool bRevealedEarly = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        const QString count = clue.m_editCountdown->Text();
        if (shown.isEmpty() || shown.last() != count)
            shown << count;
        if (cues.Count(SoundCue::TimeOut) == 0 && clue.m_editResponse->isVisible())
            bRevealedEarly = true;
    });
    WhenRunning([&] {
        watcher.start(50);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_TRUE(QTest::qWaitFor([&] { return cues.Count(SoundCue::TimeOut) > 0; }, 30000));
        // Seventeen ticks of a second each come before the buzzer.
        EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(16500));
        EXPECT_TRUE(Eventually([&] { return clue.m_editResponse->isVisible(); }))
            << "the buzzer did not reveal the response";
        PressKey(&clue, Qt::Key_Escape);
    });
    RunPage(clue);
    EXPECT_EQ(cues.Count(SoundCue::TimeOut), 1);
    EXPECT_FALSE(bRevealedEarly);
    EXPECT_TRUE(clue.m_editResponse->isVisibleTo(&clue));
    EXPECT_EQ(clue.AwardedTeam(), -1);
    QStringList countdown;
    for (int count = 15; count >= 0; --count)
        countdown << QString::number(count);
    EXPECT_EQ(shown, countdown);
}

TEST(ClueCountdown, ClosingStopsItWithoutBuzzer) {
    CClueRoom room;
    const CCueRecorder& cues = room.m_cues;
    CClueDlg clue(room.m_room);
    WhenRunning([&] {
        EXPECT_TRUE(Eventually([&] {
            return clue.m_editCountdown->Text() == QStringLiteral("14");
        })) << "the countdown did not tick";
        PressKey(&clue, Qt::Key_Return);
    });
    RunPage(clue);
    // With no timer left to the screen, no tick and no buzzer can follow.
    EXPECT_TRUE(QAbstractEventDispatcher::instance()->registeredTimers(&clue).isEmpty());
    for (const QTimer* timer : clue.findChildren<QTimer*>())
        EXPECT_FALSE(timer->isActive()) << qPrintable(timer->objectName());
    QCoreApplication::processEvents();
    EXPECT_EQ(cues.Count(SoundCue::TimeOut), 0);
    EXPECT_EQ(clue.m_editCountdown->Text(), QStringLiteral("14"));
    EXPECT_EQ(clue.AwardedTeam(), -1);
}

TEST(ClueCountdown, WaitingCueHoldsTheScreenAndTicksAreNotMadeUp) {
    CClueRoom room;
    CCueRecorder& cues = room.m_cues;
    // The wrong-answer cue plays for 2.5 s and is waited for.
    cues.m_lengthsMs[SoundCue::WrongAnswer] = 2500;
    CClueDlg clue(room.m_room);
    int secondsLeftAfterCue = 0;
    QString countDuringCue;
    WhenRunning([&] {
        // Both releases come at once: the award must wait for the jeer.
        QKeyEvent jeer(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier);
        QKeyEvent award(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier);
        QCoreApplication::sendEvent(WindowOf(&clue), &jeer);
        QCoreApplication::sendEvent(WindowOf(&clue), &award);
        QTest::qWait(2200);
        countDuringCue = clue.m_editCountdown->Text();
        EXPECT_EQ(clue.AwardedTeam(), -1) << "the award did not wait for the jeer";
        ASSERT_TRUE(Eventually([&] { return clue.AwardedTeam() == 0; }, 5000));
        secondsLeftAfterCue = clue.Play().SecondsLeft();
        PressKey(&clue, Qt::Key_Escape);
    });
    RunPage(clue);
    // The count stood still through the cue; two ticks fell due during it,
    // and at most one is handled after it.
    EXPECT_EQ(countDuringCue, QStringLiteral("15"));
    EXPECT_GE(secondsLeftAfterCue, 14);
    EXPECT_EQ(cues.m_cues, (std::vector<SoundCue>{SoundCue::WrongAnswer, SoundCue::RightAnswer}));
    EXPECT_EQ(clue.AwardedTeam(), 0);
}

} // namespace
