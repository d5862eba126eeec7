/*
 * Pairs each answer with its probe by id, keeps the latest trip times in a short queue and reports
 * their minimum.
 */
#include "BuzzRoundTrip.h"

#include <algorithm>

void CBuzzRoundTrip::NoteSent(std::int64_t id, std::int64_t nowUs) {
    m_inFlight.emplace_back(id, nowUs);
    // A probe that was never answered is given up for the newer ones.
    if (m_inFlight.size() > MAX_IN_FLIGHT)
        m_inFlight.pop_front();
    ++m_nSent;
    // The count is already raised here: probes one to five are followed by the quick gap, the
    // sixth by the steady one.
    m_nNextProbeUs = nowUs + (m_nSent < QUICK_PROBES ? QUICK_GAP_US : STEADY_GAP_US);
}

bool CBuzzRoundTrip::NoteAnswer(std::int64_t id, std::int64_t nowUs) {
    const auto found = std::find_if(m_inFlight.begin(), m_inFlight.end(),
                                    [id](const auto& probe) { return probe.first == id; });
    if (found == m_inFlight.end())
        return false;
    m_answersUs.push_back(std::max<std::int64_t>(0, nowUs - found->second));
    if (m_answersUs.size() > KEPT_ANSWERS)
        m_answersUs.pop_front();
    // An answered probe leaves the queue, so a repeated answer cannot add a second measurement
    // from it.
    m_inFlight.erase(found);
    return true;
}

std::int64_t CBuzzRoundTrip::BestUs() const {
    if (m_answersUs.empty())
        return -1;
    return *std::min_element(m_answersUs.begin(), m_answersUs.end());
}
