// Building blocks of the sound generator: a mono sample buffer, envelopes, additive and FM voices,
// soft drums, filtered noise, a circular echo and loudness normalisation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tavolin::Sound {

constexpr int SampleRate = 44100;

// Mono samples, nominally in [-1, 1]. In a loop, writes past the end wrap around to the start, so
// a note or echo that rings over the last bar line is heard at the top and the loop joins without
// a seam; a one-shot drops them.
struct Buffer {
    std::vector<float> samples;
    bool loop = false;

    static Buffer Silence(double seconds, bool loop);
    void Add(long index, double value);
    double Seconds() const { return double(samples.size()) / SampleRate; }
};

// Attack, decay to the sustain level, hold while the note is held, then release (all seconds).
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;

    // Level at t seconds into a note held for `held` seconds; 0 once the release is over.
    double At(double t, double held) const;
};

// One timbre. Additive: `partials` harmonics at amplitude k^-rolloff (odd ones only for a hollow,
// square-ish tone), upper ones fading faster by `brightnessDecay` per second, plus a copy detuned
// by `detuneCents` for width. FM: one modulator at `ratio` × the pitch, its index falling from
// `index` by `indexDecay` per second, which is what makes bells and plucks bright then mellow.
struct Voice {
    enum class Kind { Additive, Fm };
    Kind kind = Kind::Additive;
    int partials = 6;
    double rolloff = 1.0;
    bool oddOnly = false;
    double brightnessDecay = 0;
    double detuneCents = 0;
    double ratio = 2.0;
    double index = 1.0;
    double indexDecay = 0;
    Envelope envelope;
};

// Deterministic white noise (xorshift), so every run writes the same bytes.
class Noise {
public:
    explicit Noise(uint32_t seed) : _state(seed ? seed : 1u) {}
    double Next();  // in [-1, 1]

private:
    uint32_t _state;
};

double MidiToHz(double note);

void PlayNote(Buffer& out, double start, double held, double hz, double gain, const Voice& voice);
// Noise through a band-pass whose centre glides from `fromHz` to `toHz` over the envelope.
void PlayNoise(Buffer& out, double start, double held, double fromHz, double toHz, double gain,
               const Envelope& envelope, Noise& noise);
void PlayKick(Buffer& out, double start, double gain);
void PlaySnare(Buffer& out, double start, double gain, Noise& noise);
void PlayHat(Buffer& out, double start, double gain, Noise& noise);
void PlayTom(Buffer& out, double start, double hz, double gain);

// Adds `taps` repeats, each `delay` seconds later and `feedback` times quieter (wrapping in a loop).
void Echo(Buffer& out, double delay, double feedback, int taps);

struct Level {
    double rmsDb = 0;
    double peakDb = 0;
};
Level Measure(const Buffer& buffer);

// Removes any DC offset, scales to `rmsDb` dBFS RMS and soft-limits peaks so that none reaches
// `peakDb`; the limiter has no memory, so a loop stays seamless.
void Normalise(Buffer& buffer, double rmsDb, double peakDb);

}  // namespace Tavolin::Sound
