#pragma once

#include "BuzzRules.h"
#include "GameNightObserver.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CGameNight;
class IBuzzNightObserver;

// A phone or a controller of the night, as the host sees it.
struct BuzzMember {
    std::string name;
    // The team it chose; a change while a clue is open counts from the
    // clue's end.
    int team = NO_TEAM;
    bool bController = false;
    // A controller that was pulled out keeps its place and its team.
    bool bPresent = true;
    // The round trip the game measured to a phone, or -1 before the first.
    std::int64_t roundTripUs = -1;
};

// What a team's buttons do now.
enum class BuzzTeamState { Closed, Open, Won, Locked, Out };

// The buzzers of a game night: who has joined which team, and the buzzing of
// the night's open clue: who pressed, in what order and with what gaps, who
// won and who is locked out. It follows the night's events (a clue opening, a
// penalty, the response shown, the clue closing) and tells its observers of every
// change; the clue's screen, the host's console and the phones all read it
// from here. A press counts for the team its phone had when the clue opened,
// and no earlier than the round trip the game measured to it allows. It reads
// the time from the clock it is given, the one the presses are stamped in.
// It holds the clue's count while a buzz is decided and answered.
class CBuzzNight final : private IGameNightObserver {
public:
    using Clock = std::function<std::int64_t()>;

    CBuzzNight(CGameNight& night, Clock clock);
    ~CBuzzNight() override;
    CBuzzNight(const CBuzzNight&) = delete;
    CBuzzNight& operator=(const CBuzzNight&) = delete;

    // The observer must outlive its registration.
    void AddObserver(IBuzzNightObserver* observer);
    void RemoveObserver(IBuzzNightObserver* observer);

    // A phone chose a team (0..3), again or for the first time.
    void JoinPhone(std::uint32_t device, int team);
    // The game measured the phone's round trip again.
    void MeasurePhone(std::uint32_t device, std::int64_t roundTripUs);
    void LeavePhone(std::uint32_t device);
    void AddController(std::uint32_t device, const std::string& name);
    void RemoveController(std::uint32_t device);

    // While the teams join (the night's phase), a controller's button moves
    // it on to the next team instead of buzzing.
    bool IsJoining() const;

    // A press from a phone, stamped by it; from a controller, stamped by the
    // game when it saw the button. Both on the game's clock.
    void PressPhone(std::uint32_t device, std::int64_t stampUs, std::int64_t arrivalUs);
    void PressController(std::uint32_t device, std::int64_t stampUs, std::int64_t arrivalUs);

    // When the wait a first press opened is over, or -1 while none is.
    std::int64_t DecisionDueUs() const { return m_rules.DecisionDueUs(); }
    // Names the winner if the wait is over.
    void DecideIfDue();

    const std::map<std::uint32_t, BuzzMember>& Members() const { return m_members; }
    // The team that buzzed first on the open clue, or NO_TEAM.
    int Winner() const { return m_rules.Winner(); }
    BuzzTeamState TeamState(int team) const;
    // The presses of the clue open now or last, earliest first, one list for
    // each time buzzing opened on it.
    std::vector<std::vector<BuzzPress>> Rounds() const;
    // The same for the host: "Owls first, Bears +38 ms", a line a round.
    std::string PressOrder() const;
    // The credit a phone gets now, in microseconds before its press arrived.
    std::int64_t CreditUs(std::uint32_t device) const;

private:
    void OnNightEvent(const NightEvent& event) override;
    void OnTeamNamesChanged() override;
    void OnClueOpened() override;
    void Penalise(int team);
    void OnClueChanged() override;
    void OnClueClosed() override;

    void Press(std::uint32_t device, std::int64_t stampUs, std::int64_t arrivalUs);
    void ChooseTeam(std::uint32_t device, int team);
    // What the rules know of each device: the team it counts for and how
    // long its presses may take to arrive.
    void TellRules();
    void StopBuzzing();
    // The clue's count follows the buzzing: held while it is decided, paused
    // while the team that buzzed first answers.
    void HoldCount();
    std::int64_t RoomBoundUs() const;
    template <typename Notice, typename... Args> void Tell(Notice notice, Args... args);

    CGameNight& m_night;
    Clock m_clock;
    BuzzRules m_rules;
    std::map<std::uint32_t, BuzzMember> m_members;
    // The team each device had when the open clue opened.
    std::map<std::uint32_t, int> m_countingTeams;
    // The clue's buzzing before a penalty opened it again, or before it
    // closed.
    std::vector<std::vector<BuzzPress>> m_keptRounds;
    bool m_bBuzzing = false;
    std::vector<IBuzzNightObserver*> m_observers;
};
