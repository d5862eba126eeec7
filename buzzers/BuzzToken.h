#pragma once

#include <QString>

#include <string_view>

// The secret part of the buzzers' address, new for each game, short enough
// for a person to type from the screen: LENGTH characters drawn evenly from
// the system's cryptographic generator out of an alphabet with no look-alikes
// (no 0 or O, no 1, l or I). 31^13 is above 2^64.
namespace BuzzToken {
constexpr std::string_view ALPHABET = "23456789abcdefghjkmnpqrstuvwxyz";
constexpr int LENGTH = 13;
QString Make();
// Whether text could be a code at all: LENGTH characters of the alphabet.
bool HasCodeForm(std::string_view text);
} // namespace BuzzToken
