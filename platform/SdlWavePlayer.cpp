#include "SdlWavePlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16384];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    const bool bFailed = std::ferror(file) != 0;
    std::fclose(file);
    if (bFailed)
        return std::nullopt;
    return bytes;
}

// Sound libraries below SDL print their complaints about missing hardware on
// stderr; the host's terminal stays quiet while the device is looked for.
class CQuietStderr final {
public:
    CQuietStderr() {
#if defined(__unix__)
        std::fflush(stderr);
        m_nSaved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
#endif
    }
    ~CQuietStderr() {
#if defined(__unix__)
        if (m_nSaved >= 0) {
            dup2(m_nSaved, STDERR_FILENO);
            close(m_nSaved);
        }
#endif
    }
    CQuietStderr(const CQuietStderr&) = delete;
    CQuietStderr& operator=(const CQuietStderr&) = delete;

private:
    int m_nSaved = -1;
};

std::optional<std::vector<std::uint8_t>> ConvertSamples(const SDL_AudioSpec& source,
                                                        const Uint8* samples, Uint32 length,
                                                        const SDL_AudioSpec& target) {
    if (samples == nullptr || length == 0)
        return std::vector<std::uint8_t>();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, target.format,
                          target.channels, target.freq) < 0)
        return std::nullopt;
    if (length > static_cast<Uint32>(INT32_MAX / std::max(1, cvt.len_mult)))
        return std::nullopt;
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(length) * std::max(1, cvt.len_mult));
    std::memcpy(buffer.data(), samples, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        return std::nullopt;
    buffer.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    return buffer;
}

std::uint32_t ReadLe32(const std::uint8_t* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
           (static_cast<std::uint32_t>(bytes[3]) << 24);
}

void WriteLe32(std::uint8_t* bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A damaged file may claim chunks far larger than itself, and SDL allocates
// what a chunk claims before it reads. Each claim is cut to what is there.
void ClampChunkSizes(std::vector<std::uint8_t>& wave) {
    // SDL also takes a file whose RIFF header is missing and that starts
    // straight with "WAVE".
    std::size_t at = 0;
    if (wave.size() >= 12 && std::memcmp(wave.data(), "RIFF", 4) == 0) {
        const auto bodySize =
            static_cast<std::uint32_t>(std::min<std::size_t>(wave.size() - 8, UINT32_MAX));
        if (ReadLe32(wave.data() + 4) > bodySize)
            WriteLe32(wave.data() + 4, bodySize);
        at = 12;
    } else if (wave.size() >= 4 && std::memcmp(wave.data(), "WAVE", 4) == 0) {
        at = 4;
    } else {
        return;
    }
    while (at + 8 <= wave.size()) {
        const std::size_t available = wave.size() - at - 8;
        std::uint32_t length = ReadLe32(wave.data() + at + 4);
        if (length > available) {
            length = static_cast<std::uint32_t>(std::min<std::size_t>(available, UINT32_MAX));
            WriteLe32(wave.data() + at + 4, length);
        }
        at += 8 + length + (length & 1);
    }
}

} // namespace

CSdlWavePlayer::~CSdlWavePlayer() {
    if (m_device != 0) {
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::optional<std::vector<std::uint8_t>> CSdlWavePlayer::DecodeWave(const std::uint8_t* data,
                                                                    std::size_t size,
                                                                    const SDL_AudioSpec& target) {
    if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX))
        return std::nullopt;
    std::vector<std::uint8_t> wave(data, data + size);
    ClampChunkSizes(wave);
    SDL_RWops* source = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    if (source == nullptr)
        return std::nullopt;
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr)
        return std::nullopt;
    auto converted = ConvertSamples(spec, samples, length, target);
    SDL_FreeWAV(samples);
    return converted;
}

void CSdlWavePlayer::PlayWave(const std::string& path, bool bWait) {
    if (!EnsureDevice())
        return;
    const auto bytes = ReadWholeFile(path);
    if (!bytes)
        return;
    auto samples = DecodeWave(bytes->data(), bytes->size(), m_spec);
    if (!samples || samples->empty())
        return;
    StartSound(std::move(*samples));
    if (bWait)
        WaitForEnd();
}

bool CSdlWavePlayer::HasDevice() {
    return EnsureDevice();
}

bool CSdlWavePlayer::IsPlaying() {
    if (m_device == 0)
        return false;
    std::lock_guard lock(m_mutex);
    return m_nPosition < m_samples.size();
}

std::optional<CSdlWavePlayer::Clock::time_point> CSdlWavePlayer::FirstSampleTime() {
    std::lock_guard lock(m_mutex);
    return m_firstSampleTime;
}

bool CSdlWavePlayer::EnsureDevice() {
    if (m_bTriedOpen)
        return m_device != 0;
    m_bTriedOpen = true;
    CQuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec desired{};
    desired.freq = 44100;
    desired.format = AUDIO_S16SYS;
    desired.channels = 2;
    desired.samples = 1024;
    desired.callback = &CSdlWavePlayer::AudioCallback;
    desired.userdata = this;
    m_device = SDL_OpenAudioDevice(nullptr, 0, &desired, &m_spec, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (m_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void CSdlWavePlayer::StartSound(std::vector<std::uint8_t> samples) {
    std::lock_guard lock(m_mutex);
    // The old sound is cut off here; its samples go with the swap.
    m_samples.swap(samples);
    m_nPosition = 0;
    m_bFirstSampleTaken = false;
}

void CSdlWavePlayer::WaitForEnd() {
    const auto bufferTime =
        std::chrono::microseconds(1'000'000LL * m_spec.samples / std::max(1, m_spec.freq));
    std::unique_lock lock(m_mutex);
    const auto soundTime = SoundDuration(m_samples.size());
    // A device that stops asking for samples must not hang the game.
    m_drained.wait_for(lock, soundTime + bufferTime + std::chrono::seconds(2),
                       [this] { return m_nPosition >= m_samples.size(); });
    // The last buffer handed over is still to be heard, and a device may take
    // its first buffers faster than it plays them.
    auto heardBy = Clock::now() + bufferTime;
    if (m_firstSampleTime)
        heardBy = std::max(heardBy, *m_firstSampleTime + soundTime);
    lock.unlock();
    std::this_thread::sleep_until(heardBy);
}

std::chrono::microseconds CSdlWavePlayer::SoundDuration(std::size_t bytes) const {
    const std::size_t frameBytes =
        std::max<std::size_t>(1, SDL_AUDIO_BITSIZE(m_spec.format) / 8 * m_spec.channels);
    const auto frames = static_cast<long long>(bytes / frameBytes);
    return std::chrono::microseconds(1'000'000LL * frames / std::max(1, m_spec.freq));
}

void SDLCALL CSdlWavePlayer::AudioCallback(void* userdata, Uint8* stream, int length) {
    static_cast<CSdlWavePlayer*>(userdata)->Fill(stream, length);
}

void CSdlWavePlayer::Fill(Uint8* stream, int length) {
    const auto wanted = static_cast<std::size_t>(length);
    bool bDrained = false;
    {
        std::lock_guard lock(m_mutex);
        const std::size_t available = m_samples.size() - m_nPosition;
        const std::size_t taken = std::min(wanted, available);
        if (taken > 0) {
            std::memcpy(stream, m_samples.data() + m_nPosition, taken);
            m_nPosition += taken;
            if (!m_bFirstSampleTaken) {
                m_bFirstSampleTaken = true;
                m_firstSampleTime = Clock::now();
            }
        }
        std::memset(stream + taken, m_spec.silence, wanted - taken);
        bDrained = m_nPosition >= m_samples.size();
    }
    if (bDrained)
        m_drained.notify_all();
}
