#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Ends the game when the system or a terminal asks it to: SIGTERM (logout,
// shutdown, kill), SIGINT (Ctrl+C) and SIGHUP (the terminal went away). The
// signals come through the signal pipe the editor uses too; the
// user-interface thread takes them there and runs the ending it was given.
// Should that thread not get to it within a second (a waiting cue, a stuck
// service), the process ends with status 0 all the same.
class CTerminationSignals final : public QObject {
    Q_OBJECT

public:
    static constexpr int GRACE_MS = 1000;

    // Takes the three signals over for the whole process; once is enough,
    // again puts back a handler that a library replaced. Needs no toolkit.
    static void Install();
    // Whether each of the three still goes to our handler.
    static bool Installed();

    // Runs onSignal on this thread once a signal has come. Needs the
    // application object.
    explicit CTerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);

private:
    void ReadSignal();

    std::function<void()> m_onSignal;
    QSocketNotifier* m_pNotifier = nullptr;
    bool m_bSignalled = false;
};
