#pragma once

#include <QObject>

class QSocketNotifier;

// The signals that end an editor from outside, brought to the user-interface
// thread: SIGTERM (logout, shutdown, kill), SIGHUP (the terminal went away)
// and SIGINT (Ctrl+C in the terminal).
class CEditorSignals final : public QObject {
    Q_OBJECT

public:
    // Takes the three signals over for the whole process. Needs no toolkit,
    // so main can call it before anything else can be interrupted.
    static void Install();

    explicit CEditorSignals(QObject* parent = nullptr);

signals:
    void Caught(int signalNumber);

private:
    void TakeSignals();

    QSocketNotifier* m_pNotifier = nullptr;
};
