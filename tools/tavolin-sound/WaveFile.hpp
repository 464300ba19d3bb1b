// Writes a mono buffer as a 44.1 kHz, 16-bit PCM RIFF/WAVE file, the form SDL_mixer reads
// without any decoder library.
#pragma once

#include <filesystem>

#include "Synth.hpp"

namespace Tavolin::Sound {

// False when the file cannot be written; the file is replaced as a whole.
bool WriteWave(const std::filesystem::path& path, const Buffer& buffer);

}  // namespace Tavolin::Sound
