/*
 * Turns process signals into Qt ones: a notifier watches the signal pipe, and the numbers taken
 * from it are emitted as Caught.
 */
#include "EditorSignals.h"

#include "SignalPipe.h"

#include <QSocketNotifier>

#include <csignal>

void CEditorSignals::Install() {
    CSignalPipe::Install({SIGTERM, SIGHUP, SIGINT});
}

CEditorSignals::CEditorSignals(QObject* parent) : QObject(parent) {
    // With no pipe to watch, the object emits nothing.
    if (CSignalPipe::ReadEnd() < 0)
        return;
    m_pNotifier = new QSocketNotifier(CSignalPipe::ReadEnd(), QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CEditorSignals::TakeSignals);
}

void CEditorSignals::TakeSignals() {
    for (const int signalNumber : CSignalPipe::Take())
        emit Caught(signalNumber);
}
