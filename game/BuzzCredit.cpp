/*
 * Works in microseconds and in three steps: RoomBoundUs gives the bound that CreditUs takes, and
 * CreditUs gives the credit that BelievableStampUs takes.
 */
#include "BuzzCredit.h"

#include <algorithm>

std::int64_t BuzzCredit::RoomBoundUs(std::vector<std::int64_t> roundTripsUs) {
    std::erase_if(roundTripsUs, [](std::int64_t rtt) { return rtt < 0; });
    if (roundTripsUs.empty())
        return 0;
    std::sort(roundTripsUs.begin(), roundTripsUs.end());
    const std::size_t middle = roundTripsUs.size() / 2;
    // Twice the median of an even count is the sum of its two middle values.
    const std::int64_t twiceMedian = roundTripsUs.size() % 2 == 1
                                         ? 2 * roundTripsUs[middle]
                                         : roundTripsUs[middle - 1] + roundTripsUs[middle];
    // Round trips of 20,000, 30,000 and 90,000 give 60,000; 40,000 and 80,000 give 120,000, which
    // is cut to 100,000.
    return std::min(twiceMedian, MAX_CREDIT_US);
}

std::int64_t BuzzCredit::CreditUs(std::int64_t roundTripUs, std::int64_t roomBoundUs) {
    if (roundTripUs < 0)
        return 0;
    return std::clamp<std::int64_t>(roundTripUs, 0, std::max<std::int64_t>(0, roomBoundUs));
}

std::int64_t BuzzCredit::BelievableStampUs(std::int64_t stampUs, std::int64_t arrivalUs,
                                           std::int64_t creditUs) {
    // A negative credit would put the lower bound above arrivalUs, which std::clamp does not
    // allow.
    return std::clamp(stampUs, arrivalUs - std::max<std::int64_t>(0, creditUs), arrivalUs);
}
