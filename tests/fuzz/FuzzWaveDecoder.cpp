// Any bytes as a wave file: decoding either fails or gives whole frames of
// the device format, and never crashes.
#include "WaveDecoder.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SDL_AudioSpec device{};
    device.freq = 44100;
    device.format = AUDIO_S16SYS;
    device.channels = 2;
    const auto samples = WaveDecoder::Decode(data, size, device);
    if (samples && samples->size() % 4 != 0)
        std::abort();
    return 0;
}
