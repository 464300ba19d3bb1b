// The two interface languages; stored as this integer in the preferences.
#pragma once

#include <cstdint>

namespace Tavolin::Data {

enum class GameLanguage : int32_t { Russian = 0, English = 1 };

}  // namespace Tavolin::Data
