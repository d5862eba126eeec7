/*
 * Converts a screen size to and from its text form, refusing input that is not wholly a size.
 */
#include "ScreenSize.h"

#include <charconv>

namespace ScreenSize {

namespace {

constexpr int LARGEST_SIDE = 16384;

// The number must end where the text does, so "768px" fails, as does the "2x3" left from "1x2x3".
bool ParseSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side > 0 &&
           side <= LARGEST_SIDE;
}

} // namespace

bool Parse(std::string_view text, QSize& size) {
    const std::size_t x = text.find('x');
    int width = 0;
    int height = 0;
    if (x == std::string_view::npos || !ParseSide(text.substr(0, x), width) ||
        !ParseSide(text.substr(x + 1), height))
        return false;
    // Set only once both sides have parsed, so a failure leaves the caller's size alone.
    size = QSize(width, height);
    return true;
}

std::string Text(QSize size) {
    return std::to_string(size.width()) + 'x' + std::to_string(size.height());
}

} // namespace ScreenSize
