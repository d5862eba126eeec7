/*
 * Wraps text by measuring it through callbacks and finds a type size at which it fits a box.
 * FitToBox goes down through the sizes and wraps the text afresh at each one. BreakLines packs
 * words greedily and hands a word wider than the line to SplitLongWord, which returns its last
 * piece so that later words can follow on the same line.
 */
#include "TextWrap.h"

#include <algorithm>

namespace TextWrap {

namespace {

bool IsContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Combining accents stay with the letter before them: U+0300..U+036F.
bool IsCombiningMarkAt(std::string_view utf8, std::size_t at) {
    if (at + 1 >= utf8.size())
        return false;
    const auto first = static_cast<unsigned char>(utf8[at]);
    const auto second = static_cast<unsigned char>(utf8[at + 1]);
    // In UTF-8 the range runs from CC 80 to CD AF, so each of the two lead bytes needs its own
    // test.
    return (first == 0xCC && second >= 0x80) || (first == 0xCD && second <= 0xAF);
}

// Where the character after the one starting at `at` starts.
std::size_t NextCharacter(std::string_view utf8, std::size_t at) {
    std::size_t next = at + 1;
    while (next < utf8.size() && IsContinuationByte(static_cast<unsigned char>(utf8[next])))
        ++next;
    return next;
}

// Where a line may be cut next: past the character and its combining marks, so "e" followed by
// U+0301 moves on by 3 bytes.
std::size_t NextBreakable(std::string_view utf8, std::size_t at) {
    std::size_t next = NextCharacter(utf8, at);
    while (next < utf8.size() && IsCombiningMarkAt(utf8, next))
        next = NextCharacter(utf8, next);
    return next;
}

// Splits a word too wide for any line between its characters; the last
// piece is left for the line to go on with.
std::string SplitLongWord(std::string_view word, int width, const WidthOf& widthOf,
                          std::vector<std::string>& lines) {
    std::size_t start = 0;
    while (start < word.size()) {
        // The first character is taken unmeasured, so each piece holds at least one and the loop
        // moves on even when the width is less than a character.
        std::size_t end = NextBreakable(word, start);
        for (std::size_t next = end; next < word.size(); next = NextBreakable(word, next)) {
            const std::size_t after = NextBreakable(word, next);
            if (widthOf(word.substr(start, after - start)) > width)
                break;
            end = after;
        }
        if (end >= word.size())
            return std::string(word.substr(start));
        lines.emplace_back(word.substr(start, end - start));
        start = end;
    }
    return {};
}

// Two spaces in a row give an empty word between them, so a run of spaces inside a line comes back
// when BreakLines joins the words.
std::vector<std::string_view> Words(std::string_view utf8) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t space = utf8.find(' '); space != std::string_view::npos;
         space = utf8.find(' ', start)) {
        words.push_back(utf8.substr(start, space - start));
        start = space + 1;
    }
    words.push_back(utf8.substr(start));
    return words;
}

} // namespace

std::vector<std::string> BreakLines(std::string_view utf8, int width, const WidthOf& widthOf) {
    std::vector<std::string> lines;
    if (widthOf(utf8) <= width)
        return {std::string(utf8)};
    std::string line;
    // An empty line can already be started, as when the text begins with a space, so line.empty()
    // could not stand in for this flag.
    bool bLineStarted = false;
    for (std::string_view word : Words(utf8)) {
        if (bLineStarted) {
            std::string longer = line + ' ' + std::string(word);
            if (widthOf(longer) <= width) {
                line = std::move(longer);
                continue;
            }
            lines.push_back(line);
        }
        line =
            widthOf(word) <= width ? std::string(word) : SplitLongWord(word, width, widthOf, lines);
        bLineStarted = true;
    }
    lines.push_back(line);
    return lines;
}

Plan FitToBox(std::string_view utf8, int width, int height, Sizes sizes, const WidthAtSize& widthAt,
              const LineHeightAtSize& lineHeightAt) {
    Plan plan;
    for (int size = sizes.largest;; size -= sizes.step) {
        // Makes sure the floor itself is tried: from 50 in steps of 20 with a floor of 20, the
        // sizes are 50, 30 and 20.
        size = std::max(size, sizes.floor);
        plan.nSize = size;
        plan.lines =
            BreakLines(utf8, width, [&](std::string_view text) { return widthAt(size, text); });
        // Both limits of 1 matter: this one prevents a division by zero, the next leaves room for
        // one line in a box lower than that line.
        const int lineHeight = std::max(1, lineHeightAt(size));
        const auto room = static_cast<std::size_t>(std::max(1, height / lineHeight));
        if (plan.lines.size() <= room)
            return plan;
        // A step of zero or less would never reach the floor, so the first size is then also the
        // last.
        if (size <= sizes.floor || sizes.step <= 0) {
            plan.lines.resize(room);
            plan.bCut = true;
            return plan;
        }
    }
}

} // namespace TextWrap
