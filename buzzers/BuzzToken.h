#pragma once

#include <QString>

// The secret part of the buzzers' address: 128 random bits from the system's
// cryptographic generator, new for each game, as 32 hexadecimal digits.
namespace BuzzToken {
constexpr int BITS = 128;
QString Make();
} // namespace BuzzToken
