#pragma once

#include <QByteArray>
#include <QHostAddress>

#include <deque>
#include <map>
#include <string_view>

// How many different wrong codes each address may try: MAX_TRIES in any
// WINDOW_MS. An address that has used them up is shown the stale page even for
// the right code until its oldest try is a window old, so at most MAX_TRIES
// codes a minute are ever checked for it: 2^64 codes at 10 a minute take
// 3.5 * 10^12 years to try, half of that on average.
// A phone that keeps asking for the same old code tries it once. An IPv6
// address counts by its /64, which one host may hold whole.
class CBuzzGuessLimit {
public:
    static constexpr int MAX_TRIES = 10;
    static constexpr qint64 WINDOW_MS = 60'000;
    // Addresses remembered at once; the one heard from longest ago goes first.
    static constexpr std::size_t MAX_ADDRESSES = 1024;

    void CountWrongCode(const QHostAddress& peer, std::string_view code, qint64 nowMs);
    bool IsLockedOut(const QHostAddress& peer, qint64 nowMs);

private:
    struct Try {
        QByteArray code;
        qint64 atMs = 0;
    };

    static QByteArray Key(const QHostAddress& peer);
    void Forget(std::deque<Try>& tries, qint64 nowMs) const;
    void MakeRoom();

    std::map<QByteArray, std::deque<Try>> m_tries;
};
