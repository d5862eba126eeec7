/*
 * Pins the text messages exchanged with the phones: a table of inputs for the parser, and the
 * exact output of the formatters. An accepted input is one known lower-case word, one space and a
 * plain decimal number, with nothing before or after.
 */
#include "BuzzMessage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// For an input that must be refused, kind and value keep their defaults and are not compared.
struct Case {
    std::string text;
    bool valid;
    BuzzMessage::Kind kind = BuzzMessage::Kind::Ping;
    std::int64_t value = 0;
};

TEST(BuzzMessageTest, ReadsOnlyTheFixedForms) {
    // Numbers may have up to sixteen digits, so sixteen nines pass and the next number up does
    // not; join takes 1 to 4 only. The explicit length of 7 keeps the null byte in the string,
    // which would otherwise end at "buzz 1".
    const std::vector<Case> cases = {
        {"join 1", true, BuzzMessage::Kind::Join, 1},
        {"join 4", true, BuzzMessage::Kind::Join, 4},
        {"join 0", false},
        {"join 5", false},
        {"ping 0", true, BuzzMessage::Kind::Ping, 0},
        {"ping 9999999999999999", true, BuzzMessage::Kind::Ping, 9999999999999999},
        {"ping 10000000000000000", false},
        {"pong 9041", true, BuzzMessage::Kind::Pong, 9041},
        {"rtt 4200", true, BuzzMessage::Kind::RoundTrip, 4200},
        {"buzz 123456789", true, BuzzMessage::Kind::Buzz, 123456789},
        {"buzz -1", false},
        {"buzz +1", false},
        {"buzz 1 ", false},
        {"buzz  1", false},
        {" buzz 1", false},
        {"BUZZ 1", false},
        {"buzz", false},
        {"buzz ", false},
        {"buzz 12a", false},
        {"buzz 1\n", false},
        {std::string("buzz 1\0", 7), false},
        {"howdy 1", false},
        {"hello 0", true, BuzzMessage::Kind::Hello, 0},
        {"hello 4817220965531042", true, BuzzMessage::Kind::Hello, 4817220965531042},
        {"hello 48172209655310421", false},
        {"", false},
        {std::string(300, '1'), false},
        {"buzz " + std::string(251, '0'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto message = ParseBuzzMessage(c.text);
        // A mismatch ends the test here, so the message is dereferenced below only when it holds a
        // value.
        ASSERT_EQ(message.has_value(), c.valid);
        if (!c.valid)
            continue;
        EXPECT_EQ(message->kind, c.kind);
        EXPECT_EQ(message->value, c.value);
    }
}

TEST(BuzzMessageTest, AnswersAPingWithTheGameTime) {
    // The number of the ping comes back first, followed by the game time, so the answer can be
    // matched to its ping.
    EXPECT_EQ(FormatPong(17, 123456), "pong 17 123456");
}

TEST(BuzzMessageTest, GivesAPhoneItsNumberAndTheSecretThatKeepsIt) {
    EXPECT_EQ(FormatPhone(4, 4817220965531042), "phone 4 4817220965531042");
    EXPECT_EQ(FormatMoved(), "moved 0");
}

} // namespace
