// Picks the registry's configuration first, then the asset.
#include "ui/cards/CardConfig.hpp"

#include "boot/GameServices.hpp"
#include "data/GameConfig.hpp"

namespace Tavolin::UI::CardConfig {

std::shared_ptr<const Data::GameConfig> Current() {
    if (const Data::GameConfig* registered = Services::GameServices::Config())
        return std::shared_ptr<const Data::GameConfig>(std::shared_ptr<void>(), registered);
    return Data::GameConfig::Instance();
}

}  // namespace Tavolin::UI::CardConfig
