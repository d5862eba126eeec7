// What the buzzers cost the room: from a phone's press on loopback, and from
// a controller's, to the team's name painted on the clue screen; and key 5 to
// the response painted, quiet and with 64 connections open of which one
// floods. The game's own screens on Qt's offscreen platform, the network on
// its own thread as in the game. Figures are printed, never judged.
#include "BenchFigures.h"
#include "BoardDlg.h"
#include "BuzzGate.h"
#include "BuzzNight.h"
#include "ClueDlg.h"
#include "ColorEdit.h"
#include "Eventually.h"
#include "GameBuzzers.h"
#include "GameNight.h"
#include "GameRoom.h"
#include "RoomEvents.h"
#include "RoomScreen.h"
#include "WallClock.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTest>
#include <QThread>
#include <QWebSocket>

#include <SDL.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int RUNS = 20;
// Each run of key 5 plays a cell of the board's sixteen, quiet and loaded.
constexpr int KEY_RUNS = 8;

// Looks again at each turn of the event loop, so that the moment a figure
// is read on is not held back by a pause.
bool Within(int timeoutMs, const std::function<bool()>& condition) {
    return static_cast<bool>(Eventually(condition, timeoutMs, 0));
}

// The time a widget was last painted, in the game's clock.
class PaintClock final : public QObject {
public:
    std::int64_t m_nPaintedUs = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            m_nPaintedUs = WallClock::MicrosecondsSinceStart();
        return false;
    }
};

QUrl ChannelUrl(BuzzService& service) {
    return QUrl(QString("ws://127.0.0.1:%1/%2/channel").arg(service.Port()).arg(service.Token()));
}

QString Origin(BuzzService& service) {
    return QString("http://127.0.0.1:%1").arg(service.Port());
}

// The other 63 connections, and one of them reconnecting and flooding for
// ever, on a thread of their own so the room's thread is the game's alone.
class Crowd final : public QObject {
public:
    Crowd(const QUrl& url, const QString& origin) : m_url(url), m_origin(origin) {}

    // One after another: a single address has only a few strangers' places.
    void Open(int idle) {
        if (idle == 0) {
            Flood();
            return;
        }
        auto* socket = new QWebSocket(m_origin, QWebSocketProtocol::VersionLatest, this);
        connect(socket, &QWebSocket::connected, this, [this, idle] { Open(idle - 1); });
        socket->open(m_url);
    }

private:
    void Flood() {
        auto* socket = new QWebSocket(m_origin, QWebSocketProtocol::VersionLatest, this);
        connect(socket, &QWebSocket::connected, socket, [socket] {
            for (int i = 0; i < 200; ++i)
                socket->sendTextMessage("ping " + QString::number(i));
        });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            socket->deleteLater();
            Flood();
        });
        socket->open(m_url);
    }

    QUrl m_url;
    QString m_origin;
};

struct Figures {
    std::vector<double> ms;
    void Print(const char* what) const {
        if (ms.empty()) {
            std::printf("  %-52s not measured\n", what);
            return;
        }
        std::printf("  %-52s median %6.2f ms   max %6.2f ms   (%zu runs)\n", what,
                    BenchFigures::Median(ms), *std::max_element(ms.begin(), ms.end()), ms.size());
    }
};

class Bench {
public:
    bool Start() {
        QString problem;
        if (!m_buzzers.Start(0, &problem)) {
            std::printf("buzz bench: %s\n", qPrintable(problem));
            return false;
        }
        return true;
    }

    // The night's clue with its screen, as the board opens it; each run
    // takes it back afterwards, so one cell serves them all.
    std::unique_ptr<CClueDlg> OpenClue() {
        m_night.OpenClue(0);
        auto clue = std::make_unique<CClueDlg>(m_room);
        clue->SetClue("The capital of France");
        clue->SetResponse("What is Paris?");
        clue->Open();
        Within(5000, [&] { return clue->isVisible(); });
        QCoreApplication::processEvents();
        return clue;
    }

    void CloseClue(std::unique_ptr<CClueDlg>& clue) {
        clue->reject();
        clue.reset();
        if (m_night.IsClueOpen()) {
            m_night.CloseClue();
            m_night.Undo();
        }
        QCoreApplication::processEvents();
    }

    // From the act to the name painted above the clue.
    bool TimeName(const std::function<void()>& press, Figures& into) {
        auto clue = OpenClue();
        auto* label = clue->findChild<QLabel*>("BuzzWinner");
        PaintClock painted;
        label->installEventFilter(&painted);
        const std::int64_t startUs = WallClock::MicrosecondsSinceStart();
        press();
        const bool bShown =
            Within(5000, [&] { return label->isVisible() && painted.m_nPaintedUs > startUs; });
        if (bShown)
            into.ms.push_back((painted.m_nPaintedUs - startUs) / 1000.0);
        CloseClue(clue);
        return bShown;
    }

    // From key 5 to the response painted.
    bool TimeResponse(Figures& into) {
        auto clue = OpenClue();
        PaintClock painted;
        clue->m_editResponse->installEventFilter(&painted);
        const std::int64_t startUs = WallClock::MicrosecondsSinceStart();
        QTest::keyRelease(clue->window()->windowHandle(), Qt::Key_5);
        const bool bShown = Within(5000, [&] { return painted.m_nPaintedUs > startUs; });
        if (bShown)
            into.ms.push_back((painted.m_nPaintedUs - startUs) / 1000.0);
        CloseClue(clue);
        return bShown;
    }

private:
    struct Silence final : ICuePlayer {
        bool PlayCue(SoundCue, EndListener) override { return false; }
        void StopCues() override {}
    } m_cues;
    CGameNight m_night;
    CRoomScreen m_screen;

public:
    CGameRoom m_room{m_night, m_cues, m_screen};
    CBoardDlg m_board{m_room};
    CGameBuzzers m_buzzers{m_room, m_board};
};

void PhonePresses(Bench& bench) {
    QWebSocket phone(Origin(bench.m_buzzers.Room().Service()));
    phone.open(ChannelUrl(bench.m_buzzers.Room().Service()));
    if (!Within(5000, [&] { return phone.state() == QAbstractSocket::ConnectedState; }))
        return;
    phone.sendTextMessage("join 1");
    Within(1000, [&] { return !bench.m_buzzers.Buzzers().Members().empty(); });
    Figures figures;
    for (int run = 0; run < RUNS; ++run) {
        bench.TimeName(
            [&] {
                phone.sendTextMessage(QString("buzz %1").arg(WallClock::MicrosecondsSinceStart()));
            },
            figures);
        // The phone's own limit of 20 messages a second.
        Within(60, [] { return false; });
    }
    figures.Print("phone's press on loopback to the team's name");
}

void ControllerPresses(Bench& bench) {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        std::printf("  controller: SDL's joysticks did not start: %s\n", SDL_GetError());
        return;
    }
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    const auto controllerIn = [&](int team) {
        for (const auto& [device, member] : bench.m_buzzers.Buzzers().Members()) {
            if (member.bController && member.team == team)
                return true;
        }
        return false;
    };
    if (!Within(5000, [&] { return controllerIn(NO_TEAM); })) {
        std::printf("  controller: none seen\n");
        return;
    }
    // A press on the join screen puts it in team 1.
    QTimer::singleShot(0, [&] {
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
        Within(2000, [&] { return controllerIn(0); });
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
        Within(50, [] { return false; });
        QTest::keyPress(bench.m_room.Window().windowHandle(), Qt::Key_Return);
    });
    QEventLoop joined;
    bench.m_buzzers.OpenJoinScreen([&joined](int) { joined.quit(); });
    joined.exec();
    Figures figures;
    for (int run = 0; run < RUNS; ++run) {
        bench.TimeName([&] { SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1); },
                       figures);
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
        Within(30, [] { return false; });
    }
    figures.Print("controller's press to the team's name");
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
}

void KeyFiveUnderLoad(Bench& bench) {
    Figures quiet;
    for (int run = 0; run < KEY_RUNS; ++run)
        bench.TimeResponse(quiet);
    QThread thread;
    auto* crowd = new Crowd(ChannelUrl(bench.m_buzzers.Room().Service()),
                            Origin(bench.m_buzzers.Room().Service()));
    crowd->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, crowd, &QObject::deleteLater);
    thread.start();
    // The phone of the first figure has gone: 63 stay and one floods.
    QMetaObject::invokeMethod(crowd, [crowd] { crowd->Open(BuzzGate::MAX_CONNECTIONS - 1); });
    Within(10000, [&] {
        return bench.m_buzzers.Room().Service().OpenConnections() >= BuzzGate::MAX_CONNECTIONS - 1;
    });
    const int open = bench.m_buzzers.Room().Service().OpenConnections();
    Figures loaded;
    for (int run = 0; run < KEY_RUNS; ++run)
        bench.TimeResponse(loaded);
    thread.quit();
    thread.wait();
    quiet.Print("key 5 to the response, quiet");
    loaded.Print(
        qPrintable(QString("key 5 to the response, %1 connections, one flooding").arg(open)));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Bench bench;
    std::printf("buzzers (offscreen screens, loopback network):\n");
    if (!bench.Start())
        return 0;
    PhonePresses(bench);
    ControllerPresses(bench);
    KeyFiveUnderLoad(bench);
    return 0;
}
