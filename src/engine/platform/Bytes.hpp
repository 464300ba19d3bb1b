// The raw contents of a file, as files and resources hand them out.
#pragma once

#include <cstdint>
#include <vector>

namespace Tavolin::Engine {

using Bytes = std::vector<std::uint8_t>;

}  // namespace Tavolin::Engine
