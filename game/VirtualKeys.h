#pragma once

#include <cstdint>

// The host's keys by virtual-key code. Digits are those of the main
// keyboard's top row; letters are upper case whatever Shift or Caps Lock do.
namespace VirtualKey {
constexpr std::uint32_t NONE = 0;
constexpr std::uint32_t BACKSPACE = 0x08;
constexpr std::uint32_t SPACE = 0x20;
constexpr std::uint32_t DIGIT_0 = 0x30;
constexpr std::uint32_t DIGIT_1 = 0x31;
constexpr std::uint32_t DIGIT_2 = 0x32;
constexpr std::uint32_t DIGIT_3 = 0x33;
constexpr std::uint32_t DIGIT_4 = 0x34;
constexpr std::uint32_t DIGIT_5 = 0x35;
constexpr std::uint32_t DIGIT_9 = 0x39;
constexpr std::uint32_t B = 0x42;
constexpr std::uint32_t E = 0x45;
constexpr std::uint32_t Q = 0x51;
constexpr std::uint32_t R = 0x52;
constexpr std::uint32_t S = 0x53;
constexpr std::uint32_t W = 0x57;
constexpr std::uint32_t X = 0x58;
} // namespace VirtualKey
