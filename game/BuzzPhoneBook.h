#pragma once

#include <cstdint>
#include <functional>
#include <map>

// The numbers of the phones that joined, each kept with the secret the game
// gave that phone, so that a page loaded again comes back as the same phone.
// A number is given back only for its own secret: a phone cannot take
// another's place by naming its number. Secrets come from the draw it is
// given, 16 decimal digits each.
class CBuzzPhoneBook final {
public:
    static constexpr std::int64_t LOWEST_SECRET = 1'000'000'000'000'000;
    static constexpr std::int64_t SECRETS_BELOW = 10'000'000'000'000'000;
    // Past this many the oldest number is forgotten: a stranger's endless
    // greetings cost a bounded amount.
    static constexpr std::size_t MAX_KEPT = 1024;

    // Draws a value from LOWEST_SECRET up to, not including, SECRETS_BELOW.
    using Draw = std::function<std::int64_t()>;

    struct Entry {
        std::uint32_t number = 0;
        std::int64_t secret = 0;
    };

    explicit CBuzzPhoneBook(Draw draw) : m_draw(std::move(draw)) {}

    // A phone says hello with the secret it kept, or 0: the number that
    // secret keeps, else a new number with a new secret.
    Entry Greet(std::int64_t keptSecret);

private:
    std::int64_t NewSecret() const;

    Draw m_draw;
    // Number to secret; numbers are given in rising order, so the first is
    // the oldest.
    std::map<std::uint32_t, std::int64_t> m_secrets;
    std::uint32_t m_nNext = 1;
};
