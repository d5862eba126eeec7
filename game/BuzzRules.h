#pragma once

#include "BuzzCredit.h"
#include "GameState.h"
#include "TeamNames.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One press of a buzzer: the team it buzzes for, the phone or controller it
// came from, and when it was made, in microseconds of the game's clock.
struct BuzzPress {
    int team = NO_TEAM;
    std::uint32_t device = 0;
    std::int64_t stampUs = 0;
};

// Who buzzed first on a clue. Buzzers are armed while a clue is open and not
// yet awarded, revealed or timed out. The first press to arrive opens a short
// wait, as long as the slowest armed device takes to report and never more
// than MAX_WAIT_US; when it is over the earliest stamp wins. Two presses with
// the same stamp go to the one that arrived first. A penalty to the team that
// won opens buzzing again for the others; a penalised team stays out until
// the clue closes. It knows no clock: every time comes in as an argument,
// on the same clock as the stamps.
class BuzzRules final {
public:
    static constexpr std::int64_t MAX_WAIT_US = BuzzCredit::MAX_CREDIT_US;

    enum class State { Closed, Open, Waiting, Won };

    // What a press did.
    enum class PressOutcome { Ignored, StartedWait, Counted, Late };

    // A device that can buzz, and how long its reports take to arrive at the
    // most. Joining again moves it to another team.
    void JoinDevice(std::uint32_t device, int team, std::int64_t reportDelayUs);
    void LeaveDevice(std::uint32_t device);

    // The clue's screen opens, and closes (award, 5, time-out or the screen).
    void OpenClue(std::int64_t nowUs);
    void CloseClue();
    // The host penalised this team.
    void Penalise(int team, std::int64_t nowUs);

    PressOutcome Press(const BuzzPress& press, std::int64_t arrivalUs);

    // When the wait that a first press opened is over, or -1 when none is.
    std::int64_t DecisionDueUs() const;
    // Names the winner once the wait is over; returns it, else NO_TEAM.
    int Decide(std::int64_t nowUs);

    State CurrentState() const { return m_state; }
    int Winner() const { return m_nWinner; }
    bool IsOut(int team) const;
    bool IsArmedFor(int team) const;
    // Each team's first press since buzzing last opened, earliest first.
    std::vector<BuzzPress> Presses() const;

private:
    struct Arrival {
        BuzzPress press;
        std::int64_t order = 0;
    };

    bool IsValidTeam(int team) const { return team >= 0 && team < TEAM_COUNT; }
    void OpenRound(std::int64_t nowUs);
    std::int64_t SlowestReportUs() const;
    const Arrival* Earliest() const;

    struct Device {
        int team = NO_TEAM;
        std::int64_t reportDelayUs = 0;
    };
    std::map<std::uint32_t, Device> m_devices;
    State m_state = State::Closed;
    std::array<bool, TEAM_COUNT> m_out{};
    std::vector<Arrival> m_arrivals;
    std::int64_t m_nRoundStartUs = 0;
    std::int64_t m_nFirstArrivalUs = 0;
    std::int64_t m_nArrivals = 0;
    int m_nWinner = NO_TEAM;
};

// The presses in order with each one's gap to the first, for the host, each
// team by the name the room sees: "Owls first, Foxes +38 ms".
std::string FormatPressOrder(const std::vector<BuzzPress>& presses, const TeamNames& names = {});
