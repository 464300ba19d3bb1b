// Voices, drums, noise, echo and loudness for the sound generator. Everything is computed sample
// by sample in double precision and summed into float buffers; nothing depends on the clock.
#include "Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Tavolin::Sound {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

long ToSample(double seconds) { return std::lround(seconds * SampleRate); }

}  // namespace

Buffer Buffer::Silence(double seconds, bool loop) {
    Buffer buffer;
    buffer.samples.assign(size_t(std::max(0L, ToSample(seconds))), 0.0f);
    buffer.loop = loop;
    return buffer;
}

void Buffer::Add(long index, double value) {
    const long size = long(samples.size());
    if (size == 0) return;
    if (loop) {
        index = ((index % size) + size) % size;
    } else if (index < 0 || index >= size) {
        return;
    }
    samples[size_t(index)] += float(value);
}

double Envelope::At(double t, double held) const {
    if (t < 0) return 0;
    // Decay is an exponential approach, so a sustain of 0 gives a natural pluck or bell.
    auto level = [this](double x) {
        if (x < attack) return x / attack;
        return sustain + (1 - sustain) * std::exp(-(x - attack) / std::max(decay, 1e-4));
    };
    if (t < held) return level(t);
    const double r = t - held;
    if (r >= release) return 0;
    const double fall = 1 - r / release;
    return level(held) * fall * fall;
}

double Noise::Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return double(_state) / 2147483647.5 - 1.0;
}

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

void PlayNote(Buffer& out, double start, double held, double hz, double gain, const Voice& voice) {
    const long first = ToSample(start);
    const long count = ToSample(held + voice.envelope.release);
    const double nyquistGuard = SampleRate * 0.45;
    // Two copies a few cents apart beat slowly against each other, which is what makes a pad wide.
    const int copies = voice.detuneCents != 0 ? 2 : 1;
    const double spread = std::pow(2.0, voice.detuneCents / 2400);

    // Harmonic numbers and their amplitudes are worked out once per note, not per sample.
    std::vector<int> harmonics;
    std::vector<double> amplitudes;
    double weight = 0;
    for (int k = 1; k <= voice.partials; ++k) {
        const int h = voice.oddOnly ? 2 * k - 1 : k;
        harmonics.push_back(h);
        amplitudes.push_back(std::pow(double(h), -voice.rolloff));
        weight += amplitudes.back();
    }
    const double scale = gain / (voice.kind == Voice::Kind::Additive ? weight * copies : 1.0);

    for (long j = 0; j < count; ++j) {
        const double t = double(j) / SampleRate;
        const double envelope = voice.envelope.At(t, held);
        if (envelope <= 0) continue;
        double value = 0;
        if (voice.kind == Voice::Kind::Fm) {
            const double index = voice.index * std::exp(-t * voice.indexDecay);
            value = std::sin(TwoPi * hz * t + index * std::sin(TwoPi * hz * voice.ratio * t));
        } else {
            // Harmonic h fades as fade^(h - 1): the tone darkens as it rings.
            const double fade = std::exp(-t * voice.brightnessDecay);
            for (int c = 0; c < copies; ++c) {
                const double f = copies == 2 ? (c == 0 ? hz * spread : hz / spread) : hz;
                // sin(h·x) for every h from two calls, by sin(h·x) = 2cos(x)·sin((h−1)·x) − sin((h−2)·x).
                const double x = TwoPi * f * t;
                const double twiceCos = 2 * std::cos(x);
                double below = 0, current = std::sin(x), darkening = 1;
                size_t k = 0;
                for (int h = 1; k < harmonics.size() && f * h < nyquistGuard; ++h) {
                    if (h == harmonics[k]) value += amplitudes[k++] * darkening * current;
                    const double next = twiceCos * current - below;
                    below = current;
                    current = next;
                    darkening *= fade;
                }
            }
        }
        out.Add(first + j, value * envelope * scale);
    }
}

void PlayNoise(Buffer& out, double start, double held, double fromHz, double toHz, double gain,
               const Envelope& envelope, Noise& noise) {
    const long first = ToSample(start);
    const long count = ToSample(held + envelope.release);
    // A state-variable band-pass; kept below a sixth of the rate, where this form stays stable.
    const double damping = 0.7;
    double low = 0, band = 0;
    for (long j = 0; j < count; ++j) {
        const double t = double(j) / SampleRate;
        const double glide = count > 1 ? double(j) / double(count - 1) : 0;
        const double centre = std::min(fromHz * std::pow(toHz / fromHz, glide), SampleRate / 6.0);
        const double f = 2 * std::sin(std::numbers::pi * centre / SampleRate);
        low += f * band;
        const double high = noise.Next() - low - damping * band;
        band += f * high;
        out.Add(first + j, band * damping * gain * envelope.At(t, held));
    }
}

void PlayKick(Buffer& out, double start, double gain) {
    // A sine that drops from about 150 Hz to 50 Hz: a round, soft kick with no click.
    const long first = ToSample(start);
    double phase = 0;
    for (long j = 0; j < ToSample(0.35); ++j) {
        const double t = double(j) / SampleRate;
        phase += TwoPi * (50 + 100 * std::exp(-t / 0.03)) / SampleRate;
        const double attack = std::min(1.0, t / 0.002);
        out.Add(first + j, gain * attack * std::exp(-t / 0.11) * std::sin(phase));
    }
}

void PlaySnare(Buffer& out, double start, double gain, Noise& noise) {
    const long first = ToSample(start);
    double low = 0;
    for (long j = 0; j < ToSample(0.22); ++j) {
        const double t = double(j) / SampleRate;
        const double x = noise.Next();
        low += 0.25 * (x - low);  // what is left above this one-pole low-pass is the snare's rattle
        const double attack = std::min(1.0, t / 0.001);
        const double body = 0.5 * std::sin(TwoPi * 185 * t) * std::exp(-t / 0.04);
        const double rattle = 0.6 * (x - low) * std::exp(-t / 0.055);
        out.Add(first + j, gain * attack * (body + rattle));
    }
}

void PlayHat(Buffer& out, double start, double gain, Noise& noise) {
    const long first = ToSample(start);
    double low = 0;
    for (long j = 0; j < ToSample(0.07); ++j) {
        const double t = double(j) / SampleRate;
        const double x = noise.Next();
        low += 0.6 * (x - low);
        out.Add(first + j, gain * (x - low) * std::exp(-t / 0.014));
    }
}

void PlayTom(Buffer& out, double start, double hz, double gain) {
    const long first = ToSample(start);
    double phase = 0;
    for (long j = 0; j < ToSample(0.4); ++j) {
        const double t = double(j) / SampleRate;
        phase += TwoPi * hz * (1 + 0.4 * std::exp(-t / 0.02)) / SampleRate;
        const double attack = std::min(1.0, t / 0.002);
        out.Add(first + j, gain * attack * std::exp(-t / 0.14) * std::sin(phase));
    }
}

void Echo(Buffer& out, double delay, double feedback, int taps) {
    const std::vector<float> dry = out.samples;
    const long step = ToSample(delay);
    double level = 1;
    for (int k = 1; k <= taps; ++k) {
        level *= feedback;
        for (size_t i = 0; i < dry.size(); ++i) out.Add(long(i) + k * step, level * dry[i]);
    }
}

Level Measure(const Buffer& buffer) {
    double sum = 0, peak = 0;
    for (const float s : buffer.samples) {
        sum += double(s) * s;
        peak = std::max(peak, double(std::fabs(s)));
    }
    const double rms = buffer.samples.empty() ? 0 : std::sqrt(sum / double(buffer.samples.size()));
    auto toDb = [](double x) { return x > 0 ? 20 * std::log10(x) : -200.0; };
    return {toDb(rms), toDb(peak)};
}

void Normalise(Buffer& buffer, double rmsDb, double peakDb) {
    if (buffer.samples.empty()) return;
    double mean = 0;
    for (const float s : buffer.samples) mean += s;
    mean /= double(buffer.samples.size());
    for (float& s : buffer.samples) s = float(s - mean);

    // Scale, then bend whatever rises above the knee smoothly towards the ceiling. Limiting lowers
    // the RMS a little, so repeat until the two agree.
    const double ceiling = std::pow(10.0, peakDb / 20);
    const double knee = ceiling * 0.8;
    for (int pass = 0; pass < 8; ++pass) {
        const Level level = Measure(buffer);
        if (level.rmsDb <= -200) return;
        const double gain = std::pow(10.0, (rmsDb - level.rmsDb) / 20);
        for (float& s : buffer.samples) {
            double x = s * gain;
            const double magnitude = std::fabs(x);
            if (magnitude > knee) {
                const double bent = knee + (ceiling - knee) * std::tanh((magnitude - knee) / (ceiling - knee));
                x = std::copysign(bent, x);
            }
            s = float(x);
        }
    }
}

}  // namespace Tavolin::Sound
