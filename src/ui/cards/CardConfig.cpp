// Picks the registry's configuration first, then the asset.
#include "ui/cards/CardConfig.hpp"

#include "data/GameConfig.hpp"
#include "services/GameServices.hpp"

namespace Tavolin::UI::CardConfig {

std::shared_ptr<const Data::GameConfig> Current() {
    if (const Data::GameConfig* registered = Services::GameServices::Config())
        return std::shared_ptr<const Data::GameConfig>(std::shared_ptr<void>(), registered);
    return Data::GameConfig::Instance();
}

}  // namespace Tavolin::UI::CardConfig
