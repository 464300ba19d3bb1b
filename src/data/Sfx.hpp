// The game's sound effects, by what happened.
#pragma once

namespace Tavolin::Data {

enum class Sfx { Click = 0, Tab = 1, Purchase = 2, PackOpen = 3, CardFlip = 4, RareReveal = 5, Sell = 6, Error = 7, Reward = 8 };

}  // namespace Tavolin::Data
