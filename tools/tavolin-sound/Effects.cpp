// Each effect is a few notes and noise bursts placed in a buffer of its exact length; notes that
// would ring past the end are shaped to finish inside it, so nothing is cut off with a click.
#include "Effects.hpp"

#include <algorithm>
#include <utility>

namespace Tavolin::Sound {

namespace {

Voice Tick() {
    Voice v;
    v.kind = Voice::Kind::Fm;
    v.ratio = 3.5;
    v.index = 2.0;
    v.indexDecay = 60;
    v.envelope = {0.001, 0.02, 0.35, 0.03};
    return v;
}

Voice Chime() {
    Voice v;
    v.kind = Voice::Kind::Fm;
    v.ratio = 2.0;
    v.index = 1.8;
    v.indexDecay = 6;
    v.envelope = {0.002, 0.2, 0.3, 0.12};
    return v;
}

// A hollow, square-ish tone: the classic sound of a coin.
Voice Coin() {
    Voice v;
    v.partials = 6;
    v.oddOnly = true;
    v.rolloff = 1.0;
    v.brightnessDecay = 3;
    v.envelope = {0.002, 0.15, 0.5, 0.1};
    return v;
}

Voice Buzz() {
    Voice v;
    v.partials = 8;
    v.oddOnly = true;
    v.rolloff = 0.9;
    v.detuneCents = 25;  // a slightly sour beat says "no" without being harsh
    v.envelope = {0.004, 0.08, 0.7, 0.05};
    return v;
}

// Fades the last few milliseconds so the file ends on silence whatever rang into them.
Buffer Finish(Buffer buffer) {
    const size_t fade = std::min(buffer.samples.size(), size_t(SampleRate * 0.005));
    for (size_t i = 0; i < fade; ++i) buffer.samples[buffer.samples.size() - 1 - i] *= float(i) / float(fade);
    return buffer;
}

}  // namespace

Buffer Click() {
    Buffer out = Buffer::Silence(0.07, false);
    Noise noise(11);
    PlayNote(out, 0, 0.025, 1500, 0.8, Tick());
    PlayNoise(out, 0, 0.004, 4000, 6000, 0.5, {0.0005, 0.003, 0.0, 0.004}, noise);
    return Finish(std::move(out));
}

Buffer Tab() {
    Buffer out = Buffer::Silence(0.12, false);
    PlayNote(out, 0, 0.03, 1319, 0.6, Tick());
    PlayNote(out, 0.04, 0.04, 1760, 0.6, Tick());
    return Finish(std::move(out));
}

Buffer Purchase() {
    Buffer out = Buffer::Silence(0.45, false);
    PlayNote(out, 0, 0.07, 988, 0.5, Coin());
    PlayNote(out, 0.08, 0.25, 1319, 0.5, Coin());
    PlayNote(out, 0.08, 0.2, 2637, 0.12, Chime());
    return Finish(std::move(out));
}

Buffer PackOpen() {
    // A rising tear of noise that bursts into a bright major chord.
    Buffer out = Buffer::Silence(0.75, false);
    Noise noise(23);
    PlayNoise(out, 0, 0.36, 500, 6500, 1.6, {0.25, 0.2, 1.0, 0.06}, noise);
    for (const double hz : {1047.0, 1319.0, 1568.0}) PlayNote(out, 0.34, 0.2, hz, 0.25, Chime());
    PlayNoise(out, 0.34, 0.05, 7000, 5000, 0.6, {0.002, 0.1, 0.2, 0.2}, noise);
    return Finish(std::move(out));
}

Buffer CardFlip() {
    Buffer out = Buffer::Silence(0.16, false);
    Noise noise(37);
    PlayNoise(out, 0, 0.09, 1500, 5500, 1.4, {0.02, 0.05, 0.6, 0.05}, noise);
    PlayNote(out, 0.1, 0.01, 2200, 0.25, Tick());
    return Finish(std::move(out));
}

Buffer RareReveal() {
    // A climbing bell arpeggio over a shimmer; the top note rings out.
    Buffer out = Buffer::Silence(0.9, false);
    Noise noise(41);
    const double notes[] = {523.3, 659.3, 784.0, 1046.5, 1318.5};
    for (int i = 0; i < 5; ++i) {
        const double held = i == 4 ? 0.35 : 0.18;
        PlayNote(out, 0.07 * i, held, notes[i], 0.3, Chime());
        PlayNote(out, 0.07 * i, held, notes[i] * 2, 0.08, Chime());
    }
    PlayNoise(out, 0.2, 0.45, 6000, 7000, 0.25, {0.15, 0.2, 0.5, 0.2}, noise);
    return Finish(std::move(out));
}

Buffer Sell() {
    // The purchase coin turned downwards.
    Buffer out = Buffer::Silence(0.38, false);
    PlayNote(out, 0, 0.07, 1319, 0.5, Coin());
    PlayNote(out, 0.08, 0.18, 988, 0.5, Coin());
    PlayNote(out, 0.08, 0.12, 1976, 0.1, Chime());
    return Finish(std::move(out));
}

Buffer Error() {
    Buffer out = Buffer::Silence(0.32, false);
    PlayNote(out, 0, 0.1, 311, 0.5, Buzz());
    PlayNote(out, 0.14, 0.12, 233, 0.5, Buzz());
    return Finish(std::move(out));
}

Buffer Reward() {
    // A short fanfare: G, C, E, then a held high G with its octave.
    Buffer out = Buffer::Silence(0.85, false);
    const double notes[] = {784.0, 1046.5, 1318.5};
    for (int i = 0; i < 3; ++i) PlayNote(out, 0.09 * i, 0.07, notes[i], 0.4, Coin());
    PlayNote(out, 0.27, 0.4, 1568, 0.4, Coin());
    PlayNote(out, 0.27, 0.4, 3136, 0.12, Chime());
    return Finish(std::move(out));
}

}  // namespace Tavolin::Sound
