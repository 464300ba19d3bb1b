// The configuration the card widgets read: the registry's when the services are up, otherwise
// the configuration asset loaded on demand (galleries, tools and tests without services).
#pragma once

#include <memory>

namespace Tavolin::Data {
class GameConfig;
}

namespace Tavolin::UI::CardConfig {

// Null when neither exists. The pointer stays valid for the caller's scope: it shares ownership
// with the loaded asset, or points into the registry, which lives for the whole launch.
std::shared_ptr<const Data::GameConfig> Current();

}  // namespace Tavolin::UI::CardConfig
