/*
 * Keeps, for each address key, a queue of distinct wrong codes in order of time, and judges a
 * lockout by the queue's length once expired tries are dropped. Tries expire only when their
 * address is looked up, so both entry points need times from the same clock.
 */
#include "BuzzGuessLimit.h"

#include <algorithm>

QByteArray CBuzzGuessLimit::Key(const QHostAddress& peer) {
    bool bIpv4 = false;
    // An IPv4-mapped IPv6 address gets the same key as its plain IPv4 form.
    const quint32 ipv4 = peer.toIPv4Address(&bIpv4);
    if (bIpv4)
        return QByteArray::number(ipv4);
    const Q_IPV6ADDR ipv6 = peer.toIPv6Address();
    return QByteArray(reinterpret_cast<const char*>(ipv6.c), 8);
}

void CBuzzGuessLimit::Forget(std::deque<Try>& tries, qint64 nowMs) const {
    while (!tries.empty() && nowMs - tries.front().atMs >= WINDOW_MS)
        tries.pop_front();
}

void CBuzzGuessLimit::MakeRoom() {
    const auto oldest =
        std::min_element(m_tries.begin(), m_tries.end(), [](const auto& a, const auto& b) {
            // back() needs a try in every queue, so CountWrongCode makes room before it adds the
            // new, still empty one.
            return a.second.back().atMs < b.second.back().atMs;
        });
    m_tries.erase(oldest);
}

void CBuzzGuessLimit::CountWrongCode(const QHostAddress& peer, std::string_view code,
                                     qint64 nowMs) {
    const QByteArray key = Key(peer);
    auto found = m_tries.find(key);
    if (found == m_tries.end()) {
        if (m_tries.size() >= MAX_ADDRESSES)
            MakeRoom();
        found = m_tries.emplace(key, std::deque<Try>()).first;
    }
    std::deque<Try>& tries = found->second;
    Forget(tries, nowMs);
    const QByteArray bytes(code.data(), static_cast<qsizetype>(code.size()));
    // A repeated code keeps its first time, so it neither raises the count nor prolongs a lockout.
    const bool bTried = std::any_of(tries.begin(), tries.end(),
                                    [&](const Try& earlier) { return earlier.code == bytes; });
    // A locked-out address's tries are not kept: it holds MAX_TRIES at most.
    if (!bTried && tries.size() < static_cast<std::size_t>(MAX_TRIES))
        tries.push_back({bytes, nowMs});
    if (tries.empty())
        m_tries.erase(found);
}

bool CBuzzGuessLimit::IsLockedOut(const QHostAddress& peer, qint64 nowMs) {
    const auto found = m_tries.find(Key(peer));
    if (found == m_tries.end())
        return false;
    Forget(found->second, nowMs);
    if (found->second.empty()) {
        m_tries.erase(found);
        return false;
    }
    // Ten tries at 0 to 9 seconds lock the address until second 60, when the first expires and
    // nine remain.
    return found->second.size() >= static_cast<std::size_t>(MAX_TRIES);
}
