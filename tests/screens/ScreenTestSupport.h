#pragma once

#include "Eventually.h"
#include "GameNight.h"
#include "GameRoom.h"
#include "PixelCount.h"
#include "RoomScreen.h"
#include "RunPage.h"
#include "ScreenDlg.h"
#include "SoundCue.h"

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

// Rectangles in test messages as x,y WxH.
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

namespace ScreenTest {

// Records the cues a screen starts instead of playing them. A cue that is
// waited for lasts no time unless a test gives it a length, or holds it
// until the test ends it.
class CCueRecorder final : public ICuePlayer {
public:
    CCueRecorder() = default;
    CCueRecorder(const CCueRecorder&) = delete;
    CCueRecorder& operator=(const CCueRecorder&) = delete;

    bool PlayCue(SoundCue cue, EndListener onEnd = {}) override {
        m_cues.push_back(cue);
        if (m_whilePlaying)
            m_whilePlaying(cue);
        if (!onEnd)
            return false;
        if (m_bHold) {
            m_held.push_back(std::move(onEnd));
            return true;
        }
        const auto length = m_lengthsMs.find(cue);
        if (length == m_lengthsMs.end())
            return false;
        QTimer::singleShot(length->second, qApp, std::move(onEnd));
        return true;
    }
    // Ends the sounds held so far, as their ends would come.
    void EndHeldSounds() {
        std::vector<EndListener> held;
        held.swap(m_held);
        for (EndListener& onEnd : held)
            onEnd();
    }
    bool IsHolding() const { return !m_held.empty(); }
    void StopCues() override { ++m_nStops; }
    int Count(SoundCue cue) const {
        int count = 0;
        for (SoundCue played : m_cues)
            count += played == cue ? 1 : 0;
        return count;
    }

    std::vector<SoundCue> m_cues;
    int m_nStops = 0;
    // Runs as each cue starts.
    std::function<void(SoundCue)> m_whilePlaying;
    // How long a waited-for cue plays, in milliseconds.
    std::map<SoundCue, int> m_lengthsMs;
    // Waited-for cues play until EndHeldSounds.
    bool m_bHold = false;

private:
    std::vector<EndListener> m_held;
};

// One game night for the screens under test, with its cues recorded and the
// room on the primary screen unless a test chooses another.
struct CTestRoom {
    CCueRecorder m_cues;
    CGameNight m_night;
    CRoomScreen m_screen;
    CGameRoom m_room{m_night, m_cues, m_screen};
};

inline QSize ScreenSize() {
    return QGuiApplication::primaryScreen()->geometry().size();
}

inline QWidget* ActiveModal() {
    return QApplication::activeModalWidget();
}

template <typename Screen> Screen* ShownScreen();

// Runs action once a screen of type Screen shows: the active modal dialog,
// or the page on top of the room's window.
template <typename Screen> void WhenModal(std::function<void(Screen*)> action) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, action = std::move(action)] {
        auto* screen = ShownScreen<Screen>();
        if (screen == nullptr || !screen->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(screen);
    });
    poll->start(5);
}

// Counts the paints a widget gets.
class CPaintCounter final : public QObject {
public:
    explicit CPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int m_nPaints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++m_nPaints;
        return QObject::eventFilter(watched, event);
    }
};

// The shown screen of that type: the active modal one, else a visible
// window or a visible part of one.
template <typename Screen> Screen* ShownScreen() {
    if (auto* modal = qobject_cast<Screen*>(ActiveModal()); modal != nullptr && modal->isVisible())
        return modal;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (auto* screen = qobject_cast<Screen*>(top); screen != nullptr)
            return screen;
        for (Screen* part : top->findChildren<Screen*>()) {
            if (part->isVisible())
                return part;
        }
    }
    return nullptr;
}

// Ends every screen that runs, topmost first, so that no loop goes on
// waiting for a key that a failed check will never send.
inline void CloseAllScreens() {
    for (int round = 0; round < 16; ++round) {
        auto* dialog = qobject_cast<QDialog*>(ActiveModal());
        if (dialog == nullptr)
            break;
        dialog->reject();
    }
    // The room's pages, topmost first: only the top one is visible.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (int round = 0; top->inherits("CRoomWindow") && round < 16; ++round) {
            QDialog* shown = nullptr;
            for (auto* page : top->findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
                shown = page->isVisible() ? page : shown;
            if (shown == nullptr)
                break;
            shown->reject();
        }
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(top); dialog != nullptr && dialog->isVisible())
            dialog->reject();
    }
}

// Runs action as soon as the event loop of the next modal run turns. A
// failed assertion in it fails the test at once and closes every screen, so
// that the run it is in does not wait for ever.
inline void WhenRunning(std::function<void()> action) {
    QTimer::singleShot(0, qApp, [action = std::move(action)] {
        action();
        if (testing::Test::HasFatalFailure())
            CloseAllScreens();
    });
}

// A check on a screen that must show: the action runs once the screen of
// that type is shown, and the test fails when the check's scope ends without
// it having shown. A check that fails inside the action fails the test at
// once and closes every screen, so the test never hangs on it.
template <typename Screen> class COnShown final {
public:
    explicit COnShown(std::function<void(Screen*)> action, const char* what = "the screen")
        : m_action(std::move(action)), m_strWhat(what) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Check(); });
        m_poll.start(5);
    }
    ~COnShown() {
        m_poll.stop();
        if (!m_bRan)
            ADD_FAILURE() << m_strWhat << " never showed";
    }
    COnShown(const COnShown&) = delete;
    COnShown& operator=(const COnShown&) = delete;

    bool Ran() const { return m_bRan; }

private:
    void Check() {
        if (m_bRan)
            return;
        Screen* screen = ShownScreen<Screen>();
        if (screen == nullptr)
            return;
        m_bRan = true;
        m_poll.stop();
        const bool bFailedBefore = testing::Test::HasFailure();
        m_action(screen);
        // A check that failed here may leave the screen waiting for a key
        // that never comes.
        if (!bFailedBefore && testing::Test::HasFailure())
            CloseAllScreens();
    }

    std::function<void(Screen*)> m_action;
    const char* m_strWhat;
    QTimer m_poll;
    bool m_bRan = false;
};

// Answers the next message box of the given name with a button.
inline void AnswerBox(const QString& name, QMessageBox::StandardButton button,
                      QString* text = nullptr) {
    WhenModal<QMessageBox>([=](QMessageBox* box) {
        EXPECT_EQ(box->objectName(), name);
        if (text != nullptr)
            *text = box->text();
        box->button(button)->click();
    });
}

inline QWindow* WindowOf(QWidget* widget) {
    return widget->window()->windowHandle();
}

// The room's window a key or click acts in: the widget's own, or for the
// host's console, which acts in the room, the room's window that shows.
// Known by name, so that the editor's tests need not link the game's screens.
inline QWidget* RoomWindowOf(QWidget* widget) {
    if (widget->window()->inherits("CRoomWindow"))
        return widget->window();
    if (!widget->window()->inherits("CHostConsole"))
        return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("CRoomWindow") && top->isVisible())
            return top;
    }
    return nullptr;
}

inline int PageCount(const QWidget* roomWindow) {
    return roomWindow != nullptr ? roomWindow->property("pageCount").toInt() : 0;
}

// Runs the events until the room's window holds no more pages than count:
// the pages that opened over those have been played through.
inline void UntilPagesDown(const QWidget* roomWindow, int count, int timeoutMs = 60000) {
    if (PageCount(roomWindow) <= count)
        return;
    EXPECT_TRUE(Eventually([&] { return PageCount(roomWindow) <= count; }, timeoutMs))
        << "a page that opened over the others never closed";
}

// A key or a click on the room's window comes back once whatever it opened
// over the pages (a clue, then maybe the result) has closed again: the checks
// that follow it see the board as the host sees it then.
template <typename Act> void PlayThrough(const QWidget* roomWindow, Act act) {
    const int count = PageCount(roomWindow);
    act();
    UntilPagesDown(roomWindow, count);
}

inline void PressKey(QWidget* screen, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    PlayThrough(RoomWindowOf(screen), [&] { QTest::keyPress(WindowOf(screen), key, modifiers); });
}

inline void ReleaseKey(QWidget* screen, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    PlayThrough(RoomWindowOf(screen), [&] { QTest::keyRelease(WindowOf(screen), key, modifiers); });
}

// A click on a control of a page, or of the host's console in that room.
inline void Click(QWidget* control) {
    PlayThrough(RoomWindowOf(control), [&] { QTest::mouseClick(control, Qt::LeftButton); });
}

// The release goes where the press went, even when the press closed the
// screen it was typed on.
inline void TypeKey(QWidget* screen, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* roomWindow = RoomWindowOf(screen);
    QWindow* window = WindowOf(screen);
    PlayThrough(roomWindow, [&] { QTest::keyPress(window, key, modifiers); });
    PlayThrough(roomWindow, [&] { QTest::keyRelease(window, key, modifiers); });
}

inline bool AllColour(const QImage& image, const QRect& area, const QColor& colour) {
    const QRect inside = area.intersected(image.rect());
    return !inside.isEmpty() &&
           CountColour(image, inside, colour) == inside.width() * inside.height();
}

// The leftmost and rightmost columns holding the colour, or (-1, -1).
inline std::pair<int, int> ColumnsWithColour(const QImage& image, const QRect& area,
                                             const QColor& colour) {
    int first = -1;
    int last = -1;
    // Converted once, so the column counts below share it.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area.intersected(pixels.rect());
    for (int x = inside.left(); x <= inside.right(); ++x) {
        if (CountColour(pixels, QRect(x, inside.top(), 1, inside.height()), colour) > 0) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

// While installed, answers every message box: notes
// "TITLE|TEXT|ICON|buttons=N" and the current directory, prints both on
// stderr, then presses OK.
class CMessageBoxAnswerer final : public QObject {
public:
    CMessageBoxAnswerer() {
        connect(&m_timer, &QTimer::timeout, this, &CMessageBoxAnswerer::Answer);
        m_timer.start(20);
    }

    QStringList m_answered;
    QStringList m_directories;

private:
    static const char* IconName(QMessageBox::Icon icon) {
        switch (icon) {
        case QMessageBox::NoIcon:
            return "none";
        case QMessageBox::Critical:
            return "critical";
        default:
            return "other";
        }
    }

    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(ActiveModal());
        if (box == nullptr)
            return;
        const QString seen =
            QStringLiteral("%1|%2|%3|buttons=%4")
                .arg(box->windowTitle(), box->text(), QLatin1String(IconName(box->icon())))
                .arg(box->buttons().size());
        m_answered << seen;
        m_directories << QDir::currentPath();
        std::fprintf(stderr, "box:%s|cwd=%s\n", qPrintable(seen), qPrintable(QDir::currentPath()));
        box->button(QMessageBox::Ok)->click();
    }

    QTimer m_timer;
};

} // namespace ScreenTest
