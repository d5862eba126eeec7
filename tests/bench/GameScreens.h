#pragma once

#include "XScreen.h"

#include <cstdint>

// What the game's screens (and the baseline's) look like when read back from
// the X server: the light ground, the pure blue cells and the yellow text.
namespace GameScreens {

constexpr std::uint32_t GROUND = 0x6464FF;
constexpr std::uint32_t CELL_BLUE = 0x0000FF;
constexpr std::uint32_t YELLOW = 0xFFFF00;
constexpr std::uint32_t BLACK = 0x000000;

inline bool Covers(const CXScreen& s) {
    const int w = s.Width();
    const int h = s.Height();
    return s.Pixel(0, 0) == GROUND && s.Pixel(w - 1, h - 1) == GROUND &&
           s.Pixel(w - 1, 0) == GROUND && s.Pixel(0, h - 1) == GROUND;
}
// Any window at all on the black root: the file chooser.
inline bool IsChooser(const CXScreen& s) {
    return s.CountOther(0, 0, s.Width(), s.Height(), BLACK, 8) > 400;
}
inline bool IsBoard(const CXScreen& s) {
    return Covers(s) && s.Count(0, 100, s.Width(), 600, CELL_BLUE, 3) > 16 * 150 * 150 * 8 / 10 / 9;
}
inline bool IsClue(const CXScreen& s) {
    return Covers(s) && s.Count(0, 100, s.Width(), 600, CELL_BLUE, 4) == 0 &&
           s.Count(0, s.Height() - 100, s.Width(), 100, YELLOW, 2) > 5;
}
inline bool ResponseShown(const CXScreen& s) {
    return IsClue(s) && s.Count(0, s.Height() / 2, s.Width(), s.Height() / 2 - 100, YELLOW, 2) > 5;
}
inline bool IsResult(const CXScreen& s) {
    return Covers(s) && s.Count(0, 100, s.Width(), 600, CELL_BLUE, 4) == 0 &&
           s.Count(0, s.Height() - 100, s.Width(), 100, YELLOW, 2) == 0 &&
           s.Count(0, s.Height() / 4, s.Width(), s.Height() / 2, YELLOW, 2) > 50;
}
// The centre of a cell on the board, by its index.
inline int CellX(const CXScreen& s, int cell) {
    const int column = s.Width() / 5;
    return (cell / 4) * column + column / 2;
}
inline int CellY(int cell) {
    return 100 + 150 * (cell % 4) + 75;
}

} // namespace GameScreens
