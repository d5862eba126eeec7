#pragma once

#include "BoardLines.h"

#include <cstddef>

// The text of one board as read from a question file. Every entry holds the
// file's bytes unchanged and ends with a NUL inside the entry.
struct BoardText {
    static constexpr std::size_t CATEGORY_COUNT = COLUMN_COUNT;
    static constexpr std::size_t CELL_COUNT = ::CELL_COUNT;
    static constexpr std::size_t CATEGORY_SIZE = BoardLines::CATEGORY_LIMIT + 1;
    static constexpr std::size_t CLUE_SIZE = BoardLines::TEXT_LIMIT + 1;

    char categories[CATEGORY_COUNT][CATEGORY_SIZE] = {};
    char clues[CELL_COUNT][CLUE_SIZE] = {};
    char responses[CELL_COUNT][CLUE_SIZE] = {};
};
