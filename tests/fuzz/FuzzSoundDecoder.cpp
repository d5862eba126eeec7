// Any bytes as a sound: decoding either fails with a reason or gives whole
// frames within the limits, and never crashes.
#include "FuzzRequire.h"
#include "SoundDecoder.h"

#include <cstdint>

// libsndfile 1.2.0 leaves a damaged Ogg file's Vorbis header unfreed, a few
// kilobytes a file: not ours to mend, and no fault of the reader's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:vorbis_info_init";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SoundDecoder::Sound sound = SoundDecoder::Decode(data, size);
    Require(sound.Decoded() != sound.samples.empty());
    if (sound.Decoded()) {
        Require(sound.samples.size() % static_cast<std::size_t>(sound.channels) == 0);
        Require(sound.Seconds() <= SoundDecoder::LONGEST_SECONDS);
    }
    return 0;
}
