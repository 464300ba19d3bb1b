/*
 * Clears the game's process-wide state by calling each owner's own reset in turn; new static state
 * needs its reset added here.
 */
#include "ui/Statics.hpp"

#include "boot/EventSystemBootstrap.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/cards/CardArtCache.hpp"
#include "ui/kit/Theme.hpp"

namespace Tavolin::UI {

void ResetAllStatics() {
    Services::GameServices::ResetStatics();
    CardArtCache::ResetStatics();
    Kit::Theme::ResetStatics();
    Loc::Reset();
    Boot::EventSystemBootstrap::Shutdown();
}

}  // namespace Tavolin::UI
