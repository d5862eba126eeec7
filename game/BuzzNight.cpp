#include "BuzzNight.h"

#include "BuzzCredit.h"
#include "BuzzNightObserver.h"
#include "GameNight.h"

#include <algorithm>

CBuzzNight::CBuzzNight(CGameNight& night, Clock clock) : m_night(night), m_clock(std::move(clock)) {
    m_night.AddObserver(this);
}

CBuzzNight::~CBuzzNight() {
    m_night.RemoveObserver(this);
    // A view may outlive the buzzers (a closed clue page the board keeps):
    // told now, it lets go of them.
    const std::vector<IBuzzNightObserver*> observers = m_observers;
    m_observers.clear();
    for (IBuzzNightObserver* observer : observers)
        observer->OnBuzzersGone();
}

void CBuzzNight::AddObserver(IBuzzNightObserver* observer) {
    m_observers.push_back(observer);
}

void CBuzzNight::RemoveObserver(IBuzzNightObserver* observer) {
    std::erase(m_observers, observer);
}

template <typename Notice, typename... Args> void CBuzzNight::Tell(Notice notice, Args... args) {
    // A copy: an observer may leave while it is told.
    const std::vector<IBuzzNightObserver*> observers = m_observers;
    for (IBuzzNightObserver* observer : observers)
        (observer->*notice)(args...);
}

void CBuzzNight::JoinPhone(std::uint32_t device, int team) {
    if (team < 0 || team >= TEAM_COUNT)
        return;
    BuzzMember& member = m_members[device];
    if (member.name.empty())
        member.name = "Phone " + std::to_string(device);
    member.bPresent = true;
    ChooseTeam(device, team);
    Tell(&IBuzzNightObserver::OnMembersChanged);
}

void CBuzzNight::MeasurePhone(std::uint32_t device, std::int64_t roundTripUs) {
    const auto found = m_members.find(device);
    if (found == m_members.end() || found->second.bController ||
        found->second.roundTripUs == roundTripUs)
        return;
    found->second.roundTripUs = roundTripUs;
    TellRules();
    Tell(&IBuzzNightObserver::OnMembersChanged);
}

void CBuzzNight::LeavePhone(std::uint32_t device) {
    if (m_members.erase(device) == 0)
        return;
    // Its presses stay: they were made while it was there.
    m_countingTeams.erase(device);
    m_rules.LeaveDevice(device);
    TellRules();
    Tell(&IBuzzNightObserver::OnMembersChanged);
}

void CBuzzNight::AddController(std::uint32_t device, const std::string& name) {
    BuzzMember& member = m_members[device];
    member.name = name;
    member.bController = true;
    member.bPresent = true;
    TellRules();
    Tell(&IBuzzNightObserver::OnMembersChanged);
}

void CBuzzNight::RemoveController(std::uint32_t device) {
    const auto found = m_members.find(device);
    if (found == m_members.end())
        return;
    // It keeps its team for when it is plugged back in.
    found->second.bPresent = false;
    TellRules();
    Tell(&IBuzzNightObserver::OnMembersChanged);
}

bool CBuzzNight::IsJoining() const {
    return m_night.Phase() == NightPhase::Joining;
}

void CBuzzNight::PressPhone(std::uint32_t device, std::int64_t stampUs, std::int64_t arrivalUs) {
    const auto found = m_members.find(device);
    if (found == m_members.end() || found->second.bController)
        return;
    Press(device, BuzzCredit::BelievableStampUs(stampUs, arrivalUs, CreditUs(device)), arrivalUs);
}

void CBuzzNight::PressController(std::uint32_t device, std::int64_t stampUs,
                                 std::int64_t arrivalUs) {
    const auto found = m_members.find(device);
    if (found == m_members.end() || !found->second.bController)
        return;
    if (IsJoining()) {
        ChooseTeam(device, (found->second.team + 1) % TEAM_COUNT);
        Tell(&IBuzzNightObserver::OnMembersChanged);
        return;
    }
    // The game stamped it itself, when it saw the button.
    Press(device, std::min(stampUs, arrivalUs), arrivalUs);
}

void CBuzzNight::DecideIfDue() {
    const int winner = m_rules.Decide(m_clock());
    if (winner == NO_TEAM)
        return;
    HoldCount();
    Tell(&IBuzzNightObserver::OnBuzzWon, winner);
    Tell(&IBuzzNightObserver::OnBuzzingChanged);
}

BuzzTeamState CBuzzNight::TeamState(int team) const {
    switch (m_rules.CurrentState()) {
    case BuzzRules::State::Closed:
        return BuzzTeamState::Closed;
    case BuzzRules::State::Open:
    case BuzzRules::State::Waiting:
        return m_rules.IsOut(team) ? BuzzTeamState::Out : BuzzTeamState::Open;
    case BuzzRules::State::Won:
        if (m_rules.IsOut(team))
            return BuzzTeamState::Out;
        return m_rules.Winner() == team ? BuzzTeamState::Won : BuzzTeamState::Locked;
    }
    return BuzzTeamState::Closed;
}

std::vector<std::vector<BuzzPress>> CBuzzNight::Rounds() const {
    std::vector<std::vector<BuzzPress>> rounds = m_keptRounds;
    std::vector<BuzzPress> current = m_rules.Presses();
    if (!current.empty())
        rounds.push_back(std::move(current));
    return rounds;
}

std::string CBuzzNight::PressOrder() const {
    std::string text;
    for (const std::vector<BuzzPress>& round : Rounds()) {
        if (!text.empty())
            text += '\n';
        text += FormatPressOrder(round, m_night.Names());
    }
    return text;
}

std::int64_t CBuzzNight::CreditUs(std::uint32_t device) const {
    const auto found = m_members.find(device);
    if (found == m_members.end() || found->second.bController)
        return 0;
    return BuzzCredit::CreditUs(found->second.roundTripUs, RoomBoundUs());
}

void CBuzzNight::OnTeamNamesChanged() {
    Tell(&IBuzzNightObserver::OnNamesChanged);
}

void CBuzzNight::OnClueOpened() {
    // A wager clue is the wagering team's alone: nobody buzzes on it.
    if (m_night.Clue().wagerTeam != NO_TEAM)
        return;
    m_countingTeams.clear();
    for (const auto& [device, member] : m_members)
        m_countingTeams[device] = member.team;
    m_keptRounds.clear();
    m_rules.OpenClue(m_clock());
    m_bBuzzing = true;
    TellRules();
    Tell(&IBuzzNightObserver::OnBuzzingChanged);
}

void CBuzzNight::OnNightEvent(const NightEvent& event) {
    // A penalty is the one change that takes from a team while a clue is
    // open; its event names the team.
    if (event.kind == NightEvent::Kind::ScoresChanged && event.amount < 0 && m_night.IsClueOpen())
        Penalise(event.team);
    IGameNightObserver::OnNightEvent(event);
}

void CBuzzNight::Penalise(int team) {
    if (!m_bBuzzing)
        return;
    const std::vector<BuzzPress> before = m_rules.Presses();
    m_rules.Penalise(team, m_clock());
    // Buzzing opened again: the presses that led to the penalty stay listed.
    if (!before.empty() && m_rules.Presses().empty())
        m_keptRounds.push_back(before);
    HoldCount();
    Tell(&IBuzzNightObserver::OnBuzzingChanged);
}

void CBuzzNight::OnClueChanged() {
    // An award and 5 show the response; once the buzzer of the time-out
    // sounds, the time for buzzing is over.
    const ClueState& clue = m_night.Clue();
    if (!m_bBuzzing || !(clue.bResponseShown || clue.wait == ClueWait::TimeOut))
        return;
    StopBuzzing();
    Tell(&IBuzzNightObserver::OnBuzzingChanged);
}

void CBuzzNight::OnClueClosed() {
    if (m_bBuzzing)
        StopBuzzing();
    // Changes of team made during the clue count from now on.
    m_countingTeams.clear();
    for (const auto& [device, member] : m_members)
        m_countingTeams[device] = member.team;
    TellRules();
    Tell(&IBuzzNightObserver::OnBuzzingChanged);
}

void CBuzzNight::ChooseTeam(std::uint32_t device, int team) {
    m_members[device].team = team;
    // A press counts for the team the device had when the clue opened: a
    // change while one is open cannot buzz for another team, nor take a
    // penalised team out of its lock. A phone that comes (or comes back)
    // during the clue with no team yet plays for the first it chooses.
    const auto counting = m_countingTeams.find(device);
    if (!m_night.IsClueOpen() || counting == m_countingTeams.end() || counting->second == NO_TEAM)
        m_countingTeams[device] = team;
    TellRules();
}

void CBuzzNight::Press(std::uint32_t device, std::int64_t stampUs, std::int64_t arrivalUs) {
    const auto counting = m_countingTeams.find(device);
    if (counting == m_countingTeams.end() || counting->second == NO_TEAM)
        return;
    const BuzzRules::PressOutcome outcome =
        m_rules.Press({counting->second, device, stampUs}, arrivalUs);
    if (outcome == BuzzRules::PressOutcome::Ignored)
        return;
    HoldCount();
    Tell(&IBuzzNightObserver::OnBuzzingChanged);
}

void CBuzzNight::TellRules() {
    const std::int64_t boundUs = RoomBoundUs();
    for (const auto& [device, member] : m_members) {
        if (!member.bPresent) {
            m_rules.LeaveDevice(device);
            continue;
        }
        const auto counting = m_countingTeams.find(device);
        const int team = counting == m_countingTeams.end() ? NO_TEAM : counting->second;
        const std::int64_t waitUs =
            member.bController ? 0 : BuzzCredit::CreditUs(member.roundTripUs, boundUs);
        m_rules.JoinDevice(device, team, waitUs);
    }
}

void CBuzzNight::StopBuzzing() {
    const std::vector<BuzzPress> presses = m_rules.Presses();
    if (!presses.empty())
        m_keptRounds.push_back(presses);
    m_rules.CloseClue();
    m_bBuzzing = false;
    HoldCount();
}

void CBuzzNight::HoldCount() {
    switch (m_rules.CurrentState()) {
    case BuzzRules::State::Waiting:
        m_night.SetBuzzHold(BuzzHold::Deciding);
        break;
    case BuzzRules::State::Won:
        m_night.SetBuzzHold(BuzzHold::Answering, m_rules.Winner());
        break;
    case BuzzRules::State::Open:
    case BuzzRules::State::Closed:
        m_night.SetBuzzHold(BuzzHold::None);
        break;
    }
}

std::int64_t CBuzzNight::RoomBoundUs() const {
    std::vector<std::int64_t> roundTrips;
    for (const auto& [device, member] : m_members) {
        if (!member.bController && member.team != NO_TEAM)
            roundTrips.push_back(member.roundTripUs);
    }
    return BuzzCredit::RoomBoundUs(std::move(roundTrips));
}
