/*
 * Drives a phone book through its Greet call with scripted draws, so the secrets it hands out are
 * known beforehand. A greeting with a secret the book keeps gives that phone's number back; other
 * values join as a new phone, with the next number and a drawn secret. The book remembers earlier
 * greetings, so the order of calls within a test decides the numbers.
 */
#include "BuzzPhoneBook.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Entry = CBuzzPhoneBook::Entry;

// Draws the given secrets in turn, then the last one again and again.
CBuzzPhoneBook::Draw Draws(std::vector<std::int64_t> secrets) {
    // The list must hold at least one secret, as index 0 is read even on the first draw. The
    // lambda owns its list and position, so each book starts from the first secret.
    return [secrets, next = std::size_t{0}]() mutable {
        const std::int64_t secret = secrets[std::min(next, secrets.size() - 1)];
        ++next;
        return secret;
    };
}

constexpr std::int64_t S1 = 4'817'220'965'531'042;
constexpr std::int64_t S2 = 1'000'000'000'000'007;
constexpr std::int64_t S3 = 9'999'999'999'999'999;

struct GreetCase {
    const char* name;
    std::int64_t keptSecret;
    Entry entry;
};

TEST(BuzzPhoneBook, GivesANumberBackOnlyForItsOwnSecret) {
    // Phones 1 and 2 have joined with S1 and S2; the next greeting draws S3.
    const GreetCase cases[] = {
        {"the secret of phone 1", S1, {1, S1}},
        {"the secret of phone 2", S2, {2, S2}},
        {"no secret", 0, {3, S3}},
        {"a number in place of a secret", 1, {3, S3}},
        {"a secret one off", S1 + 1, {3, S3}},
        {"a secret of too many digits", S1 * 10, {3, S3}},
        {"a negative one", -S1, {3, S3}},
    };
    for (const GreetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new book for each case: an unknown secret joins a phone, which would shift the numbers
        // of the next case.
        CBuzzPhoneBook book(Draws({S1, S2, S3}));
        ASSERT_EQ(book.Greet(0).number, 1u);
        ASSERT_EQ(book.Greet(0).number, 2u);
        const Entry entry = book.Greet(c.keptSecret);
        EXPECT_EQ(entry.number, c.entry.number);
        EXPECT_EQ(entry.secret, c.entry.secret);
    }
}

TEST(BuzzPhoneBook, NoTwoPhonesShareASecretHoweverTheDrawFalls) {
    // Each draw gives S3, so the second and third phones meet a secret already taken.
    CBuzzPhoneBook book(Draws({S3}));
    std::vector<Entry> entries;
    for (int phone = 0; phone < 3; ++phone)
        entries.push_back(book.Greet(0));
    EXPECT_EQ(entries[0].secret, S3);
    EXPECT_NE(entries[1].secret, entries[0].secret);
    EXPECT_NE(entries[2].secret, entries[0].secret);
    EXPECT_NE(entries[2].secret, entries[1].secret);
    for (const Entry& entry : entries) {
        EXPECT_GE(entry.secret, CBuzzPhoneBook::LOWEST_SECRET);
        EXPECT_LT(entry.secret, CBuzzPhoneBook::SECRETS_BELOW);
        EXPECT_EQ(book.Greet(entry.secret).number, entry.number);
    }
}

TEST(BuzzPhoneBook, ForgetsTheOldestPastItsBound) {
    std::int64_t next = CBuzzPhoneBook::LOWEST_SECRET;
    CBuzzPhoneBook book([&] { return next++; });
    const Entry first = book.Greet(0);
    const Entry second = book.Greet(0);
    for (std::size_t phone = 2; phone < CBuzzPhoneBook::MAX_KEPT; ++phone)
        book.Greet(0);
    // Greeting an old phone again does not make it newer: it is still the one forgotten when the
    // next phone joins.
    EXPECT_EQ(book.Greet(first.secret).number, first.number);
    const Entry newest = book.Greet(0);
    EXPECT_EQ(newest.number, CBuzzPhoneBook::MAX_KEPT + 1);
    // Checked before the first phone, whose secret is now unknown: that greeting joins another
    // phone and may push the second one out.
    EXPECT_EQ(book.Greet(second.secret).number, second.number);
    EXPECT_NE(book.Greet(first.secret).number, first.number);
}

} // namespace
