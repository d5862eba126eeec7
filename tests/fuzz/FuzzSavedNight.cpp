// Any bytes as a saved game night: the reader may refuse them, but what it
// accepts must be a night whose steps add up to it, that writes back to a
// file that reads as the same night.
#include "FuzzRequire.h"
#include "SavedNight.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SavedNightFormat::ReadResult read = SavedNightFormat::Read(bytes);
    Require(read.night.has_value() ==
            (read.problem == SavedNightFormat::ReadResult::Problem::None));
    if (!read.night)
        return 0;
    const SavedNight& night = *read.night;
    Require(night.undone <= night.steps.size());
    Require(night.steps.size() <= SavedNight::STEP_LIMIT);
    const std::string written = SavedNightFormat::Write(night);
    const SavedNightFormat::ReadResult again = SavedNightFormat::Read(written);
    Require(again.night.has_value());
    Require(SavedNightFormat::Write(*again.night) == written);
    return 0;
}
