/*
 * Puts counts and sizes into words; MebibytesOf rounds down, so 1,572,864 bytes become "1 MiB".
 */
#include "Wording.h"

namespace Wording {

std::string Plural(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string MebibytesOf(std::uint64_t bytes) {
    return std::to_string(bytes >> 20) + " MiB";
}

} // namespace Wording
