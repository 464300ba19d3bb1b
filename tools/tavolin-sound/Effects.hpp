// The nine interface effects: short (50–900 ms), bright and synthesised.
#pragma once

#include "Synth.hpp"

namespace Tavolin::Sound {

Buffer Click();
Buffer Tab();
Buffer Purchase();
Buffer PackOpen();
Buffer CardFlip();
Buffer RareReveal();
Buffer Sell();
Buffer Error();
Buffer Reward();

}  // namespace Tavolin::Sound
