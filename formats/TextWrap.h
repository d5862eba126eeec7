#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Breaking a text of the room's screens onto lines that fit a box, for
// whatever measures it: the screens with their fonts, tests with a ruler.
namespace TextWrap {

// Width of a UTF-8 text at one type size.
using WidthOf = std::function<int(std::string_view utf8)>;
// Width of a UTF-8 text, and the height of one line, at a type size.
using WidthAtSize = std::function<int(int size, std::string_view utf8)>;
using LineHeightAtSize = std::function<int(int size)>;

// Lines no wider than width, in reading order: broken at spaces, and inside
// a word only where that word alone is wider than a line. The space at a
// break is dropped; a text that fits stays one line, unchanged.
std::vector<std::string> BreakLines(std::string_view utf8, int width, const WidthOf& widthOf);

struct Sizes {
    int largest;
    // Below this the room cannot read the text any more.
    int floor;
    int step;
};

struct Plan {
    int nSize = 0;
    std::vector<std::string> lines;
    // Lines that did not fit even at the floor size were left off the end.
    bool bCut = false;
};

// The largest type size at which the broken lines fit a box of width x
// height; at the floor size, the lines that fit from the beginning.
Plan FitToBox(std::string_view utf8, int width, int height, Sizes sizes, const WidthAtSize& widthAt,
              const LineHeightAtSize& lineHeightAt);

} // namespace TextWrap
