// The four music loops: loading and menu (calm), versus sting and battle (driving). Each is a
// whole number of bars whose tails wrap to the top, so it loops without a seam.
#pragma once

#include "Synth.hpp"

namespace Tavolin::Sound {

Buffer LoadingMusic();
Buffer MenuMusic();
Buffer VersusSting();
Buffer BattleMusic();

}  // namespace Tavolin::Sound
