/*
 * Takes one clue through Closed, Open, Waiting and Won, and picks one winner by stamp from presses
 * that may arrive out of order. OpenClue arms every team, the first accepted Press starts the
 * wait, and Decide returns NO_TEAM until the due time has come. Penalise locks a team out and may
 * start a new round; only OpenClue clears the locks. JoinDevice and LeaveDevice work in any state
 * and affect how long the wait lasts.
 */
#include "BuzzRules.h"

#include <algorithm>

void BuzzRules::JoinDevice(std::uint32_t device, int team, std::int64_t reportDelayUs) {
    m_devices[device] = Device{team, std::max<std::int64_t>(0, reportDelayUs)};
}

void BuzzRules::LeaveDevice(std::uint32_t device) {
    // Its presses stay: they were made while it was there.
    m_devices.erase(device);
}

void BuzzRules::OpenClue(std::int64_t nowUs) {
    m_out.fill(false);
    OpenRound(nowUs);
}

void BuzzRules::CloseClue() {
    m_state = State::Closed;
    m_arrivals.clear();
    m_nWinner = NO_TEAM;
}

void BuzzRules::Penalise(int team, std::int64_t nowUs) {
    if (m_state == State::Closed || !IsValidTeam(team))
        return;
    m_out[static_cast<std::size_t>(team)] = true;
    // Another team has won and its turn to answer stands, so only the lock is set; a press this
    // team made stays listed.
    if (m_state == State::Won && team != m_nWinner)
        return;
    if (m_state == State::Waiting) {
        // If other teams' presses remain, the wait goes on from the same first arrival; if none
        // do, nothing is left to decide and a new round opens.
        std::erase_if(m_arrivals, [team](const Arrival& a) { return a.press.team == team; });
        if (!m_arrivals.empty())
            return;
    }
    OpenRound(nowUs);
}

BuzzRules::PressOutcome BuzzRules::Press(const BuzzPress& press, std::int64_t arrivalUs) {
    if (m_state == State::Closed || !IsValidTeam(press.team) || IsOut(press.team))
        return PressOutcome::Ignored;
    // A press made before buzzing opened belongs to no round of this one.
    if (press.stampUs < m_nRoundStartUs)
        return PressOutcome::Ignored;
    const bool teamPressed =
        std::any_of(m_arrivals.begin(), m_arrivals.end(),
                    [&](const Arrival& a) { return a.press.team == press.team; });
    if (teamPressed) {
        // Another phone of the team may have pressed earlier than the first.
        for (Arrival& a : m_arrivals) {
            // Only an earlier stamp replaces the team's press, and only before the decision: with
            // 5000 stored, 4200 takes its place and 5600 changes nothing. The arrival keeps its
            // order for ties.
            if (a.press.team == press.team && press.stampUs < a.press.stampUs &&
                m_state == State::Waiting)
                a.press = press;
        }
        return m_state == State::Won ? PressOutcome::Late : PressOutcome::Counted;
    }
    // A team's first press is stored even after a win, so that Presses lists it, but it cannot
    // change m_nWinner.
    m_arrivals.push_back(Arrival{press, m_nArrivals++});
    if (m_state == State::Won)
        return PressOutcome::Late;
    if (m_state == State::Waiting)
        return PressOutcome::Counted;
    m_state = State::Waiting;
    m_nFirstArrivalUs = arrivalUs;
    return PressOutcome::StartedWait;
}

std::int64_t BuzzRules::DecisionDueUs() const {
    if (m_state != State::Waiting)
        return -1;
    // Worked out anew at each call, so a device that joins, leaves or is locked out during the
    // wait can move the due time.
    return m_nFirstArrivalUs + std::min(MAX_WAIT_US, SlowestReportUs());
}

int BuzzRules::Decide(std::int64_t nowUs) {
    if (m_state != State::Waiting || nowUs < DecisionDueUs())
        return NO_TEAM;
    // Earliest is never null here: Press stores an arrival before it sets Waiting, and Penalise
    // leaves Waiting when it removes the last one.
    m_nWinner = Earliest()->press.team;
    m_state = State::Won;
    return m_nWinner;
}

bool BuzzRules::IsOut(int team) const {
    return IsValidTeam(team) && m_out[static_cast<std::size_t>(team)];
}

bool BuzzRules::IsArmedFor(int team) const {
    return (m_state == State::Open || m_state == State::Waiting) && IsValidTeam(team) &&
           !IsOut(team);
}

std::vector<BuzzPress> BuzzRules::Presses() const {
    std::vector<Arrival> sorted = m_arrivals;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Arrival& a, const Arrival& b) {
        if (a.press.stampUs != b.press.stampUs)
            return a.press.stampUs < b.press.stampUs;
        return a.order < b.order;
    });
    std::vector<BuzzPress> presses;
    for (const Arrival& a : sorted)
        presses.push_back(a.press);
    return presses;
}

void BuzzRules::OpenRound(std::int64_t nowUs) {
    m_state = State::Open;
    m_arrivals.clear();
    m_nWinner = NO_TEAM;
    m_nRoundStartUs = nowUs;
}

std::int64_t BuzzRules::SlowestReportUs() const {
    std::int64_t slowest = 0;
    for (const auto& [id, device] : m_devices) {
        if (IsValidTeam(device.team) && !IsOut(device.team))
            slowest = std::max(slowest, device.reportDelayUs);
    }
    return slowest;
}

const BuzzRules::Arrival* BuzzRules::Earliest() const {
    const Arrival* earliest = nullptr;
    for (const Arrival& a : m_arrivals) {
        if (!earliest || a.press.stampUs < earliest->press.stampUs ||
            (a.press.stampUs == earliest->press.stampUs && a.order < earliest->order))
            earliest = &a;
    }
    return earliest;
}

std::string FormatPressOrder(const std::vector<BuzzPress>& presses, const TeamNames& names) {
    std::string text;
    for (const BuzzPress& press : presses) {
        if (!text.empty())
            text += ", ";
        text += TeamNaming::ShownName(names, press.team);
        if (&press == &presses.front()) {
            text += " first";
            continue;
        }
        const std::int64_t gapUs = press.stampUs - presses.front().stampUs;
        // Adding 500 rounds to the nearest millisecond: a gap of 37600 gives 38100 / 1000, shown
        // as +38 ms.
        text += " +" + std::to_string((gapUs + 500) / 1000) + " ms";
    }
    return text;
}
