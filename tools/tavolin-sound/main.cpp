// tavolin-sound: synthesises the game's music loops and interface effects and writes them as
// 16-bit PCM WAV files under OUT_DIR/Audio/, the same bytes on every run.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "Effects.hpp"
#include "Music.hpp"
#include "Synth.hpp"
#include "WaveFile.hpp"

namespace {

namespace Sound = Tavolin::Sound;

// Printed to stdout with status 0 for --help, and to stderr with status 1 for a wrong command
// line. Names, counts and levels are typed by hand, so a change to the table or the constants
// below must be repeated here.
constexpr const char* Usage =
    "Usage: tavolin-sound OUT_DIR\n"
    "       tavolin-sound --help\n"
    "\n"
    "Writes OUT_DIR/Audio/<Name>.wav (44.1 kHz, 16-bit, mono) for the four music loops\n"
    "(LoadingMusic, MenuMusic, VersusSting, BattleMusic) and the nine effects (Click, Tab,\n"
    "Purchase, PackOpen, CardFlip, RareReveal, Sell, Error, Reward), and prints the length,\n"
    "RMS and peak of each. Music is levelled to -18 dBFS RMS, effects to -16 dBFS, every peak\n"
    "stays below -1 dBFS. Exit status 1, with the reason on one line, when a file cannot be written.\n";

// Music sits a little under the effects so a tap is always heard over it.
constexpr double MusicRmsDb = -18;
// 2 dB above the music, which is about 1.26 times its RMS amplitude (10^(2/20)).
constexpr double EffectRmsDb = -16;
// Half a decibel of room under -1 dBFS for rounding to 16 bits and for playback resampling.
constexpr double PeakDb = -1.5;

struct Piece {
    const char* name;
    Sound::Buffer (*make)();
    double rmsDb;
};

// Files are written and reported in this order. Each name becomes both the file stem and the
// printed label, which is padded to 13 columns.
constexpr Piece Sounds[] = {
    {"LoadingMusic", Sound::LoadingMusic, MusicRmsDb},
    {"MenuMusic", Sound::MenuMusic, MusicRmsDb},
    {"VersusSting", Sound::VersusSting, MusicRmsDb},
    {"BattleMusic", Sound::BattleMusic, MusicRmsDb},
    {"Click", Sound::Click, EffectRmsDb},
    {"Tab", Sound::Tab, EffectRmsDb},
    {"Purchase", Sound::Purchase, EffectRmsDb},
    {"PackOpen", Sound::PackOpen, EffectRmsDb},
    {"CardFlip", Sound::CardFlip, EffectRmsDb},
    {"RareReveal", Sound::RareReveal, EffectRmsDb},
    {"Sell", Sound::Sell, EffectRmsDb},
    {"Error", Sound::Error, EffectRmsDb},
    {"Reward", Sound::Reward, EffectRmsDb},
};

int Fail(const std::string& reason) {
    std::fprintf(stderr, "tavolin-sound: %s\n", reason.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::fputs(Usage, stdout);
        return 0;
    }
    // An empty argument would otherwise resolve to plain "Audio" in the working directory, and a
    // mistyped option would become a folder name.
    if (argc != 2 || std::string(argv[1]).empty() || argv[1][0] == '-') {
        std::fputs(Usage, stderr);
        return 1;
    }

    const auto started = std::chrono::steady_clock::now();
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Audio";
    std::error_code error;
    // An existing folder is not an error here, so a rerun replaces the files in place.
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) return Fail("cannot create '" + folder.string() + "'");

    for (const Piece& sound : Sounds) {
        Sound::Buffer buffer = sound.make();
        // Levelling has to come before writing, since WriteWave clips whatever exceeds full scale.
        // At -1.5 dB the ceiling is about 0.841, or roughly 27570 of 32767.
        Sound::Normalise(buffer, sound.rmsDb, PeakDb);
        const std::filesystem::path path = folder / (std::string(sound.name) + ".wav");
        // The first failure ends the run; files already written stay in the folder.
        if (!Sound::WriteWave(path, buffer)) return Fail("cannot write '" + path.string() + "'");
        // Measured again because limiting can leave the RMS slightly off its target.
        const Sound::Level level = Sound::Measure(buffer);
        std::printf("%-13s %6.3f s  RMS %6.2f dBFS  peak %6.2f dBFS%s\n", sound.name, buffer.Seconds(),
                    level.rmsDb, level.peakDb, buffer.loop ? "  loop" : "");
    }
    // The elapsed time reaches only the console, never the files.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%zu files in %.2f s\n", std::size(Sounds), seconds);
    return 0;
}
