// Any number through any format code: the text shown may be anything, but
// the formatting never crashes, never reads out of bounds and stays short
// for a short code.
#include "NumberFormat.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value = 0;
    if (size < sizeof value)
        return 0;
    std::memcpy(&value, data, sizeof value);
    const std::string_view code(reinterpret_cast<const char*>(data) + sizeof value,
                                size - sizeof value);
    const std::string shown = CNumberFormat(code).Shown(value);
    if (shown.size() > 400 + 16 * code.size())
        std::abort();
    return 0;
}
