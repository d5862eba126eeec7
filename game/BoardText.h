#pragma once

#include <cstddef>

// The text of one board as read from a question file. Every entry holds the
// file's bytes unchanged and ends with a NUL inside the entry.
struct BoardText {
    static constexpr std::size_t CATEGORY_COUNT = 4;
    static constexpr std::size_t CELL_COUNT = 16;
    static constexpr std::size_t CATEGORY_SIZE = 80;
    static constexpr std::size_t CLUE_SIZE = 256;

    char categories[CATEGORY_COUNT][CATEGORY_SIZE] = {};
    char clues[CELL_COUNT][CLUE_SIZE] = {};
    char responses[CELL_COUNT][CLUE_SIZE] = {};
};
