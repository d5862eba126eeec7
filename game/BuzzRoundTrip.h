#pragma once

#include <cstdint>
#include <deque>
#include <utility>

// The round trip to one phone as the game measures it, by probes of its own
// that the phone answers at once. A phone can make its round trip look longer
// by answering late, never shorter: each probe carries a number it cannot
// guess. The lowest of the last few answers is kept, so that a phone whose
// network grew slower is still measured fairly. It knows no clock: every time
// comes in as an argument.
class CBuzzRoundTrip final {
public:
    // Quick probes first, so that a phone is measured before it can buzz,
    // then one now and then.
    static constexpr int QUICK_PROBES = 6;
    static constexpr std::int64_t QUICK_GAP_US = 200'000;
    static constexpr std::int64_t STEADY_GAP_US = 1'000'000;
    // Answers the lowest is taken from, and probes waited for at once.
    static constexpr std::size_t KEPT_ANSWERS = 8;
    static constexpr std::size_t MAX_IN_FLIGHT = 4;

    bool IsProbeDue(std::int64_t nowUs) const { return nowUs >= m_nNextProbeUs; }
    void NoteSent(std::int64_t id, std::int64_t nowUs);
    // An answer to a probe; one that answers none in flight changes nothing
    // and gives false.
    bool NoteAnswer(std::int64_t id, std::int64_t nowUs);
    // The lowest recent round trip, or -1 before the first answer.
    std::int64_t BestUs() const;

private:
    std::deque<std::pair<std::int64_t, std::int64_t>> m_inFlight;
    std::deque<std::int64_t> m_answersUs;
    int m_nSent = 0;
    std::int64_t m_nNextProbeUs = 0;
};
