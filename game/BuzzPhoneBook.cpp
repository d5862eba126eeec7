/*
 * Finds a returning phone by its secret, or else hands out the next number with a fresh secret,
 * dropping the lowest number once the book is full.
 */
#include "BuzzPhoneBook.h"

#include <algorithm>

CBuzzPhoneBook::Entry CBuzzPhoneBook::Greet(std::int64_t keptSecret) {
    // NewSecret stores only values inside this range, so a value outside it, such as 0, skips the
    // search.
    if (keptSecret >= LOWEST_SECRET && keptSecret < SECRETS_BELOW) {
        const auto kept = std::find_if(m_secrets.begin(), m_secrets.end(), [&](const auto& entry) {
            return entry.second == keptSecret;
        });
        if (kept != m_secrets.end())
            return {kept->first, kept->second};
    }
    if (m_secrets.size() >= MAX_KEPT)
        m_secrets.erase(m_secrets.begin());
    const Entry entry{m_nNext++, NewSecret()};
    m_secrets[entry.number] = entry.secret;
    return entry;
}

std::int64_t CBuzzPhoneBook::NewSecret() const {
    std::int64_t secret = std::clamp(m_draw(), LOWEST_SECRET, SECRETS_BELOW - 1);
    // Two phones never share a secret, however the draw falls.
    const auto taken = [this](std::int64_t candidate) {
        return std::any_of(m_secrets.begin(), m_secrets.end(),
                           [&](const auto& entry) { return entry.second == candidate; });
    };
    // Counts up from a taken value and wraps to LOWEST_SECRET; MAX_KEPT entries cannot fill the
    // range, so a free value is found.
    while (taken(secret))
        secret = secret + 1 < SECRETS_BELOW ? secret + 1 : LOWEST_SECRET;
    return secret;
}
