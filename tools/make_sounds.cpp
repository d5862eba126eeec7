// Synthesises the game's thirteen sounds into the folder given as argument.
// Every sound is 16-bit PCM, mono, 44.1 kHz, normalised below full scale,
// with short fades at both ends so it starts and stops without a click.
#include "SoundCue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int RATE = 44100;
constexpr double PI = 3.14159265358979323846;
constexpr double PEAK = 0.70;    // of full scale
constexpr double FADE_S = 0.008; // at each end

// Partials needs a case for each value, or its notes come out silent. Envelope treats Bell apart
// and gives the others one shared shape.
enum class Timbre { Organ, Square, Brass, Bell, Buzz, Whistle };

struct Note {
    double start;   // seconds
    double length;  // seconds
    // AddNote divides by this and raises the ratio to a power, so both frequencies must be above
    // zero.
    double freq;    // Hz at the start
    double endFreq; // Hz at the end (a glide when it differs)
    // Counts only against the other notes of the same sound, since Finish scales the whole mix to
    // one peak.
    double level;
    Timbre timbre;
};

// Frequency of a note given as semitones from A4.
double Pitch(int semitonesFromA4) {
    // Twelve semitones double the frequency: C5 is 3, so 440 * 2^(3/12) gives about 523 Hz.
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Named pitches used below, as semitones from A4.
enum : int {
    C4 = -9,
    D4 = -7,
    E4 = -5,
    F4 = -4,
    G4 = -2,
    A4 = 0,
    B4 = 2,
    C5 = 3,
    D5 = 5,
    E5 = 7,
    F5 = 8,
    G5 = 10,
    A5 = 12,
    B5 = 14,
    C6 = 15,
    D6 = 17,
    E6 = 19,
    G6 = 22
};

// One sample of the raw waveform. The sums may go beyond 1, which does no harm before Finish
// rescales them.
double Partials(Timbre timbre, double phase, double age) {
    switch (timbre) {
    case Timbre::Organ:
        return std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase);
    case Timbre::Square: {
        double sum = 0;
        for (int k = 1; k <= 9; k += 2)
            sum += std::sin(k * phase) / k;
        return sum;
    }
    // The weight base climbs from 0.55 to 0.85 in the first 60 ms, so the sixth harmonic grows
    // from about 0.05 to 0.44 of the fundamental.
    case Timbre::Brass: {
        // Brighter as the note opens up.
        const double open = std::min(1.0, age / 0.06);
        double sum = 0;
        for (int k = 1; k <= 6; ++k)
            sum += std::sin(k * phase) * std::pow(0.55 + 0.3 * open, k - 1);
        return sum;
    }
    // The overtones are not whole multiples of the pitch, which sounds metallic, and they die away
    // sooner than the fundamental. Because of these factors the phase must not be wrapped at 2 *
    // PI: the overtones would jump.
    case Timbre::Bell:
        return std::sin(phase) + 0.6 * std::sin(2.76 * phase) * std::exp(-age * 6) +
               0.4 * std::sin(5.4 * phase) * std::exp(-age * 10);
    case Timbre::Buzz: {
        double sum = 0;
        for (int k = 1; k <= 14; ++k)
            sum += std::sin(k * phase) / k;
        return sum;
    }
    case Timbre::Whistle:
        return std::sin(phase);
    }
    return 0;
}

// Loudness over a note's life. A bell decays exponentially after its attack, while the others sink
// slowly towards three quarters and hold there until the release.
double Envelope(Timbre timbre, double age, double length) {
    const double attack = timbre == Timbre::Bell ? 0.004 : 0.015;
    // Short notes get a shorter release so that it can't swallow them: a 0.12 s note releases over
    // 0.04 s, not 0.08 s.
    const double release = std::min(0.08, length / 3);
    double level = 1.0;
    if (age < attack)
        level = age / attack;
    else if (timbre == Timbre::Bell)
        level = std::exp(-(age - attack) * 3.0);
    else
        level = 1.0 - 0.25 * std::min(1.0, (age - attack) / std::max(0.001, length));
    if (age > length - release)
        level *= std::max(0.0, (length - age) / release);
    return level;
}

// Mixes the note into the samples by adding, so notes may overlap and come in any order. The
// buffer only grows, and gaps between notes stay silent. The start must not be negative, as it
// becomes an unsigned index.
void AddNote(std::vector<double>& samples, const Note& note) {
    const auto first = static_cast<std::size_t>(note.start * RATE);
    const auto count = static_cast<std::size_t>(note.length * RATE);
    if (samples.size() < first + count)
        samples.resize(first + count, 0.0);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double age = static_cast<double>(i) / RATE;
        const double progress = age / note.length;
        // The glide is even in pitch rather than in Hz: from 500 to 1400 Hz the midpoint is about
        // 837 Hz, not 950.
        const double freq = note.freq * std::pow(note.endFreq / note.freq, progress);
        // A slight vibrato keeps long notes alive.
        const double vibrato = 1.0 + 0.004 * std::sin(2 * PI * 5.5 * age) * std::min(1.0, age * 4);
        // Adding up the phase step by step keeps the wave continuous while the frequency moves.
        // Computing it as frequency times age would bend the glide and the vibrato out of pitch.
        phase += 2 * PI * freq * vibrato / RATE;
        samples[first + i] += note.level * Envelope(note.timbre, age, note.length) *
                              Partials(note.timbre, phase, age);
    }
}

std::vector<std::int16_t> Finish(std::vector<double> samples) {
    // The tiny floor keeps the division below from being by zero when the mix is silent or empty.
    double peak = 1e-9;
    for (double sample : samples)
        peak = std::max(peak, std::abs(sample));
    const auto fade = static_cast<std::size_t>(FADE_S * RATE);
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The loudest sample lands at 0.70 * 32767, about 22937, so the rounded value fits 16 bits
        // whatever the notes add up to.
        double gain = PEAK / peak;
        if (i < fade)
            gain *= static_cast<double>(i) / fade;
        if (samples.size() - 1 - i < fade)
            gain *= static_cast<double>(samples.size() - 1 - i) / fade;
        out[i] = static_cast<std::int16_t>(std::lround(samples[i] * gain * 32767));
    }
    return out;
}

// Writes the lowest byte first whatever the machine's own byte order: RATE, 0xAC44, goes out in
// four bytes as 44 AC 00 00.
void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// If the file can't be opened the stream is already failed, the writes do nothing, and the result
// is false.
bool WriteWave(const std::string& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, 1, 2); // mono
    PutLe(out, RATE, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample. All three follow from
    // mono 16-bit and must change together with the sample type.
    PutLe(out, RATE * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (std::int16_t sample : samples)
        PutLe(out, static_cast<std::uint16_t>(sample), 2);
    return static_cast<bool>(out);
}

// A melody: each step a pitch and a length in beats, one after the other.
struct Step {
    int pitch;
    double beats;
};

void AddMelody(std::vector<double>& samples, double start, double beat,
               const std::vector<Step>& steps, Timbre timbre, double level = 1.0) {
    double at = start;
    for (const Step& step : steps) {
        const double length = step.beats * beat;
        // Each note sounds for 95% of its step, so repeated pitches are heard apart, while the
        // next start still moves by the full step. With a 0.12 s beat a note lasts 0.114 s.
        AddNote(samples, {at, length * 0.95, Pitch(step.pitch), Pitch(step.pitch), level, timbre});
        at += length;
    }
}

void AddChord(std::vector<double>& samples, double start, double length,
              std::initializer_list<int> pitches, Timbre timbre, double level) {
    for (int pitch : pitches)
        AddNote(samples, {start, length, Pitch(pitch), Pitch(pitch), level, timbre});
}

std::vector<double> BoardOpening() {
    std::vector<double> s;
    AddMelody(s, 0.0, 0.18,
              {{C5, 1},
               {E5, 1},
               {G5, 1},
               {C6, 2},
               {G5, 1},
               {C6, 1},
               {E6, 3},
               {D6, 1},
               {C6, 1},
               {G5, 1},
               {A5, 2},
               {G5, 4}},
              Timbre::Brass);
    // The organ's beat is twice the brass's, so each of its two-beat notes spans four brass beats,
    // 0.72 s.
    AddMelody(s, 0.0, 0.36, {{C4, 2}, {G4, 2}, {F4, 2}, {C4, 4}}, Timbre::Organ, 0.5);
    return s;
}

std::vector<double> Buzzer() {
    std::vector<double> s;
    AddNote(s, {0.0, 1.1, 116, 112, 1.0, Timbre::Buzz});
    // A fifth above the first tone, and it stays one as both sink: 174/116 and 168/112 are both
    // 1.5.
    AddNote(s, {0.0, 1.1, 174, 168, 0.6, Timbre::Buzz});
    return s;
}

// The first press of a buzzer: two quick bright notes, over before anyone
// speaks.
std::vector<double> BuzzIn() {
    std::vector<double> s;
    AddNote(s, {0.00, 0.09, Pitch(E5), Pitch(E5), 0.8, Timbre::Square});
    AddNote(s, {0.10, 0.14, Pitch(B5), Pitch(B5), 0.8, Timbre::Square});
    return s;
}

std::vector<double> SadTrombone() {
    std::vector<double> s;
    AddNote(s, {0.00, 0.22, Pitch(D4), Pitch(D4), 1.0, Timbre::Brass});
    AddNote(s, {0.24, 0.22, Pitch(D4 - 1), Pitch(D4 - 1), 1.0, Timbre::Brass});
    // The last note starts another semitone down, at C4, and slides one more while it sounds.
    AddNote(s, {0.48, 0.50, Pitch(D4 - 2), Pitch(D4 - 3), 1.0, Timbre::Brass});
    return s;
}

std::vector<double> LowHonk() {
    std::vector<double> s;
    AddNote(s, {0.00, 0.30, 200, 150, 1.0, Timbre::Square});
    // Picks up at 150 Hz, where the first honk ended, after 0.05 s of silence.
    AddNote(s, {0.35, 0.45, 150, 95, 1.0, Timbre::Square});
    return s;
}

std::vector<double> MinorDrop() {
    std::vector<double> s;
    AddChord(s, 0.0, 0.30, {E4, G4, B4}, Timbre::Organ, 0.6);
    // The enum has no sharps, so the notes between are written as a named pitch minus one.
    AddChord(s, 0.32, 0.55, {D4 - 1, F4, A4 - 1}, Timbre::Organ, 0.6);
    return s;
}

std::vector<double> Laugh() {
    std::vector<double> s;
    // Four falling pulses, like a mocking "ha-ha-ha-ha".
    for (int i = 0; i < 4; ++i) {
        const double start = i * 0.17;
        // The pulses start at 620, 560, 500 and 440 Hz, and each falls by 15% within its 0.12 s.
        const double top = 620 - i * 60;
        AddNote(s, {start, 0.12, top, top * 0.85, 1.0, Timbre::Organ});
        AddNote(s, {start, 0.12, top * 1.5, top * 1.3, 0.3, Timbre::Whistle});
    }
    return s;
}

std::vector<double> ArpeggioUp() {
    std::vector<double> s;
    AddMelody(s, 0.0, 0.11, {{C5, 1}, {E5, 1}, {G5, 1}, {C6, 1}, {E6, 1}, {G6, 5}}, Timbre::Bell);
    // Enters together with the final G6, after five steps of 0.11 s.
    AddChord(s, 0.55, 0.8, {C5, E5, G5}, Timbre::Organ, 0.3);
    return s;
}

std::vector<double> BellChime() {
    std::vector<double> s;
    AddMelody(s, 0.0, 0.22, {{G5, 1}, {E5, 1}, {C6, 4}}, Timbre::Bell);
    // Joins the last melody note, C6, an octave below: two steps of 0.22 s put it at 0.44 s.
    AddNote(s, {0.44, 0.9, Pitch(C5), Pitch(C5), 0.4, Timbre::Bell});
    return s;
}

std::vector<double> ShortFanfare() {
    std::vector<double> s;
    AddMelody(s, 0.0, 0.12, {{G4, 1}, {G4, 1}, {G4, 1}, {C5, 3}, {G4, 1}, {C5, 5}}, Timbre::Brass);
    // Comes in one beat after the closing C5, which starts at 7 * 0.12 = 0.84 s.
    AddChord(s, 0.96, 0.6, {C4, E4, G4}, Timbre::Brass, 0.35);
    return s;
}

std::vector<double> Trill() {
    std::vector<double> s;
    AddMelody(s, 0.0, 0.07,
              {{E5, 1}, {F5, 1}, {E5, 1}, {F5, 1}, {E5, 1}, {F5, 1}, {G5, 2}, {C6, 2}, {E6, 8}},
              Timbre::Organ);
    return s;
}

std::vector<double> Whoop() {
    std::vector<double> s;
    AddNote(s, {0.0, 0.45, 500, 1400, 1.0, Timbre::Whistle});
    AddNote(s, {0.5, 0.65, 900, 1800, 1.0, Timbre::Whistle});
    AddChord(s, 0.5, 0.65, {C5, E5}, Timbre::Bell, 0.4);
    return s;
}

std::vector<double> BigWin() {
    std::vector<double> s;
    AddMelody(
        s, 0.0, 0.15,
        {{C5, 1}, {D5, 1}, {E5, 1}, {G5, 2}, {E5, 1}, {G5, 4}, {A5, 1}, {G5, 1}, {E5, 1}, {C6, 6}},
        Timbre::Brass);
    // The brass line is 19 beats of 0.15 s, so the bells begin just as it ends, at 2.85 s. A
    // change to its steps or beat must move this start too.
    AddMelody(s, 2.85, 0.12, {{C6, 1}, {E6, 1}, {G6, 8}}, Timbre::Bell, 0.6);
    AddChord(s, 0.0, 1.2, {C4, E4}, Timbre::Organ, 0.3);
    AddChord(s, 1.2, 1.2, {F4, A4}, Timbre::Organ, 0.3);
    AddChord(s, 2.4, 1.4, {C4, G4}, Timbre::Organ, 0.3);
    return s;
}

std::vector<double> ResultFanfare() {
    std::vector<double> s;
    AddMelody(s, 0.0, 0.16,
              {{G4, 1}, {C5, 1}, {E5, 1}, {G5, 3}, {E5, 1}, {G5, 6}, {A5, 1}, {B5, 1}, {C6, 8}},
              Timbre::Brass);
    // Chord and bells enter at 2.2 s, ahead of the brass's final C6 at 2.4 s, and the chord rings
    // longest, to 4.1 s.
    AddChord(s, 2.2, 1.9, {C4, E4, G4, C5}, Timbre::Brass, 0.35);
    AddMelody(s, 2.2, 0.1, {{C6, 1}, {G5, 1}, {E6, 1}, {C6, 1}, {G6, 10}}, Timbre::Bell, 0.5);
    return s;
}

// The sounds of each cue, in the order of the game's own files for it: the
// game names the files.
struct CueSounds {
    SoundCue cue;
    std::vector<std::function<std::vector<double>()>> makes;
};

std::string FileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const CueSounds cues[] = {
        {SoundCue::BoardOpening, {BoardOpening}},
        {SoundCue::TimeOut, {Buzzer}},
        {SoundCue::Buzz, {BuzzIn}},
        {SoundCue::WrongAnswer, {SadTrombone, LowHonk, MinorDrop, Laugh}},
        {SoundCue::RightAnswer, {ArpeggioUp, BellChime, ShortFanfare, Trill, Whoop, BigWin}},
        {SoundCue::Result, {ResultFanfare}},
    };
    for (const CueSounds& sounds : cues) {
        // A mismatch stops the run before this cue is written, but the files of earlier cues stay
        // in the folder.
        if (static_cast<int>(sounds.makes.size()) != CueFileCount(sounds.cue)) {
            std::fprintf(stderr, "the game has %d files for a cue that %zu sounds are made for\n",
                         CueFileCount(sounds.cue), sounds.makes.size());
            return 1;
        }
        for (std::size_t draw = 0; draw < sounds.makes.size(); ++draw) {
            // A maker's place in the list is the draw that picks its file, so reordering the list
            // puts sounds under other names.
            const CueFile file = ChooseCueFile(sounds.cue, static_cast<int>(draw));
            const std::string path = folder + "/" + FileName(file.path);
            if (!WriteWave(path, Finish(sounds.makes[draw]()))) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }
    return 0;
}
