#include "GameNightSignals.h"

#include "GameNight.h"

CGameNightSignals::CGameNightSignals(CGameNight& night, QObject* parent)
    : QObject(parent), m_night(night) {
    m_night.AddObserver(this);
}

CGameNightSignals::~CGameNightSignals() {
    m_night.RemoveObserver(this);
}
