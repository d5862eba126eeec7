// Any bytes as a message on the buzz channel: what the parser accepts must be
// one of the fixed forms, short, and read back the same when written again.
#include "BuzzMessage.h"
#include "FuzzRequire.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string Written(const BuzzMessage& message) {
    switch (message.kind) {
    case BuzzMessage::Kind::Hello:
        return "hello " + std::to_string(message.value);
    case BuzzMessage::Kind::Join:
        return "join " + std::to_string(message.value);
    case BuzzMessage::Kind::Ping:
        return "ping " + std::to_string(message.value);
    case BuzzMessage::Kind::Pong:
        return "pong " + std::to_string(message.value);
    case BuzzMessage::Kind::RoundTrip:
        return "rtt " + std::to_string(message.value);
    case BuzzMessage::Kind::Buzz:
        return "buzz " + std::to_string(message.value);
    }
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto message = ParseBuzzMessage(text);
    if (!message)
        return 0;
    Require(size <= BuzzMessage::MAX_BYTES);
    Require(message->value >= 0);
    if (message->kind == BuzzMessage::Kind::Join)
        Require(message->value >= 1 && message->value <= 4);
    // Leading zeros are the one way two texts give one message.
    const auto again = ParseBuzzMessage(Written(*message));
    Require(again && again->kind == message->kind && again->value == message->value);
    return 0;
}
