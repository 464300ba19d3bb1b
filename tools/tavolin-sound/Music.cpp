// Chords, bass, a simple melody and, in the driving tracks, a soft drum kit, written bar by bar.
// Melodies are built from the tones of the bar's chord, so every line fits its harmony.
#include "Music.hpp"

#include <utility>
#include <vector>

namespace Tavolin::Sound {

namespace {

using Chord = std::vector<int>;  // MIDI notes, lowest first

// --- Voices ---

Voice Pad() {
    Voice v;
    v.partials = 6;
    v.rolloff = 1.4;
    v.detuneCents = 9;
    v.brightnessDecay = 0.4;
    v.envelope = {0.6, 1.2, 0.75, 1.4};
    return v;
}

Voice Bell() {
    Voice v;
    v.kind = Voice::Kind::Fm;
    v.ratio = 2.0;
    v.index = 1.6;
    v.indexDecay = 2.5;
    v.envelope = {0.004, 0.7, 0.0, 0.3};
    return v;
}

Voice Pluck() {
    Voice v;
    v.kind = Voice::Kind::Fm;
    v.ratio = 1.0;
    v.index = 2.4;
    v.indexDecay = 9;
    v.envelope = {0.003, 0.18, 0.0, 0.08};
    return v;
}

Voice SoftBass() {
    Voice v;
    v.partials = 4;
    v.rolloff = 2.0;
    v.envelope = {0.02, 0.5, 0.6, 0.25};
    return v;
}

Voice DriveBass() {
    Voice v;
    v.partials = 8;
    v.rolloff = 1.0;
    v.brightnessDecay = 7;
    v.envelope = {0.004, 0.12, 0.45, 0.05};
    return v;
}

Voice Stab() {
    Voice v;
    v.partials = 10;
    v.rolloff = 1.1;
    v.detuneCents = 12;
    v.brightnessDecay = 5;
    v.envelope = {0.008, 0.14, 0.4, 0.08};
    return v;
}

Voice Lead() {
    Voice v;
    v.kind = Voice::Kind::Fm;
    v.ratio = 1.0;
    v.index = 1.3;
    v.indexDecay = 1.5;
    v.envelope = {0.01, 0.3, 0.65, 0.12};
    return v;
}

// --- Song: a loop measured in beats (4/4) ---

class Song {
public:
    Song(double bpm, int bars) : _bpm(bpm), _out(Buffer::Silence(bars * 4 * 60 / bpm, true)) {}

    double Seconds(double beats) const { return beats * 60 / _bpm; }

    void Note(double beat, double beats, int midi, double gain, const Voice& voice) {
        PlayNote(_out, Seconds(beat), Seconds(beats), MidiToHz(midi), gain, voice);
    }
    void Chord(double beat, double beats, const std::vector<int>& notes, double gain, const Voice& voice) {
        for (const int n : notes) Note(beat, beats, n, gain, voice);
    }
    void Kick(double beat, double gain) { PlayKick(_out, Seconds(beat), gain); }
    void Snare(double beat, double gain) { PlaySnare(_out, Seconds(beat), gain, _noise); }
    void Hat(double beat, double gain) { PlayHat(_out, Seconds(beat), gain, _noise); }
    void Tom(double beat, int midi, double gain) { PlayTom(_out, Seconds(beat), MidiToHz(midi), gain); }
    void Echo(double beats, double feedback, int taps) { Sound::Echo(_out, Seconds(beats), feedback, taps); }

    Buffer Take() { return std::move(_out); }

private:
    double _bpm;
    Buffer _out;
    Noise _noise{0x7a501u};
};

// The chord's tone `degree` counted upwards through its octaves (0 = root, 3 = root an octave up
// for a triad).
int Tone(const Chord& chord, int degree) {
    const int size = int(chord.size());
    return chord[size_t(degree % size)] + 12 * (degree / size);
}

}  // namespace

Buffer LoadingMusic() {
    // Slow and open: pads, a rippling bell arpeggio, long bass notes.
    Song song(84, 4);
    const std::vector<Chord> chords = {{53, 57, 60, 64}, {57, 60, 64, 67}, {50, 53, 57, 60}, {48, 55, 60, 64}};
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& chord = chords[size_t(bar)];
        const double b = bar * 4.0;
        song.Chord(b, 4, chord, 0.22, Pad());
        song.Note(b, 3.5, chord[0] - 12, 0.35, SoftBass());
        static constexpr int pattern[] = {4, 5, 6, 5, 7, 6, 5, 4};
        for (int i = 0; i < 8; ++i) song.Note(b + i * 0.5, 0.5, Tone(chord, pattern[i]), 0.13, Bell());
    }
    song.Echo(0.75, 0.35, 3);
    return song.Take();
}

Buffer MenuMusic() {
    // Calm under the menu: warm chords, a singing bell tune, quarter-note plucks far back.
    Song song(76, 4);
    const std::vector<Chord> chords = {{52, 55, 59, 64}, {52, 57, 60, 64}, {53, 57, 60, 64}, {50, 55, 59, 62}};
    const int roots[] = {48, 45, 41, 43};
    struct Step {
        double beat, beats;
        int midi;
    };
    const std::vector<Step> tune = {
        {0, 2, 76},  {2, 1, 79},  {3, 1, 74},           // bar 1
        {4, 3, 72},  {7, 1, 76},                        // bar 2
        {8, 2, 81},  {10, 2, 79},                       // bar 3
        {12, 1, 77}, {13, 1, 76}, {14, 2, 74},          // bar 4, leading back to the top
    };
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& chord = chords[size_t(bar)];
        const double b = bar * 4.0;
        song.Chord(b, 4, chord, 0.2, Pad());
        song.Note(b, 2, roots[bar], 0.35, SoftBass());
        song.Note(b + 2, 2, roots[bar] + 7, 0.25, SoftBass());
        for (int i = 0; i < 4; ++i) song.Note(b + i, 1, Tone(chord, 4 + (i % 2)), 0.06, Pluck());
    }
    for (const Step& s : tune) song.Note(s.beat, s.beats, s.midi, 0.22, Bell());
    song.Echo(0.75, 0.3, 3);
    return song.Take();
}

Buffer VersusSting() {
    // Tense and pushing: D minor to A major, syncopated stabs, eighth-note bass, tom fills.
    Song song(150, 8);
    const std::vector<Chord> chords = {{50, 53, 57}, {50, 53, 57}, {46, 50, 53}, {46, 50, 53},
                                       {48, 52, 55}, {48, 52, 55}, {45, 49, 52}, {45, 49, 52}};
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& chord = chords[size_t(bar)];
        const double b = bar * 4.0;
        for (const double at : {0.0, 1.5, 3.0}) song.Chord(b + at, 0.5, chord, 0.12, Stab());
        for (int i = 0; i < 8; ++i) song.Note(b + i * 0.5, 0.4, chord[0] - 12 + (i % 4 == 3 ? 12 : 0), 0.3, DriveBass());
        for (int beat = 0; beat < 4; ++beat) song.Kick(b + beat, 0.55);
        song.Snare(b + 1, 0.28);
        song.Snare(b + 3, 0.28);
        for (int i = 0; i < 8; ++i) song.Hat(b + i * 0.5, i % 2 ? 0.16 : 0.08);
        // The motif climbs through the chord, then holds its fifth.
        const int degrees[] = {3, 4, 5, 4};
        for (int i = 0; i < 4; ++i) song.Note(b + i * 0.5, 0.45, Tone(chord, degrees[i]), 0.16, Lead());
        song.Note(b + 2, 1.75, Tone(chord, 5), 0.16, Lead());
        if (bar % 4 == 3) {
            const int toms[] = {57, 52, 48, 43};
            for (int i = 0; i < 4; ++i) song.Tom(b + 3 + i * 0.25, toms[i], 0.35);
        }
    }
    song.Echo(0.5, 0.2, 2);
    return song.Take();
}

Buffer BattleMusic() {
    // Driving: four on the floor, octave bass in eighths, off-beat plucked chords and a lead.
    Song song(132, 8);
    const std::vector<Chord> chords = {{57, 60, 64}, {57, 60, 64}, {53, 57, 60}, {53, 57, 60},
                                       {55, 60, 64}, {55, 60, 64}, {55, 59, 62}, {55, 59, 62}};
    const int roots[] = {45, 45, 41, 41, 36, 36, 43, 43};
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& chord = chords[size_t(bar)];
        const double b = bar * 4.0;
        song.Chord(b, 4, chord, 0.07, Pad());
        for (int i = 0; i < 8; ++i) song.Note(b + i * 0.5, 0.4, roots[bar] - 12 + (i % 2) * 12, 0.3, DriveBass());
        for (int i = 0; i < 4; ++i) song.Chord(b + i + 0.5, 0.35, chord, 0.08, Pluck());
        for (int beat = 0; beat < 4; ++beat) song.Kick(b + beat, 0.6);
        song.Snare(b + 1, 0.3);
        song.Snare(b + 3, 0.3);
        for (int i = 0; i < 8; ++i) song.Hat(b + i * 0.5, i % 2 ? 0.18 : 0.09);
        if (bar == 7) {
            for (int i = 0; i < 4; ++i) song.Snare(b + 3 + i * 0.25, 0.12 + 0.05 * i);
        }
        // Two phrases in turn: a call that falls, an answer that climbs to the top of the chord.
        struct Step {
            double beat, beats;
            int degree;
        };
        static const std::vector<Step> call = {{0, 1, 5}, {1, 0.5, 4}, {1.5, 0.5, 3}, {2, 2, 4}};
        static const std::vector<Step> answer = {{0, 0.5, 3}, {0.5, 0.5, 4}, {1, 1, 5}, {2, 1, 6}, {3, 1, 5}};
        for (const Step& s : bar % 2 == 0 ? call : answer)
            song.Note(b + s.beat, s.beats * 0.9, Tone(chord, s.degree), 0.17, Lead());
    }
    song.Echo(0.75, 0.25, 2);
    return song.Take();
}

}  // namespace Tavolin::Sound
