/*
 * Observes the night from construction to destruction, so the night must outlive it, and re-emits
 * events as Qt signals: Changed goes out first, ahead of PhaseChanged and QuestionChanged.
 */
#include "GameNightSignals.h"

#include "GameNight.h"

CGameNightSignals::CGameNightSignals(CGameNight& night, QObject* parent)
    : QObject(parent), m_night(night) {
    m_night.AddObserver(this);
}

CGameNightSignals::~CGameNightSignals() {
    m_night.RemoveObserver(this);
}

void CGameNightSignals::OnNightEvent(const NightEvent& event) {
    emit Changed(event);
    if (event.kind == NightEvent::Kind::PhaseChanged)
        emit PhaseChanged(event.phase);
    if (event.kind == NightEvent::Kind::QuestionChanged)
        emit QuestionChanged(event.question);
    IGameNightObserver::OnNightEvent(event);
}
