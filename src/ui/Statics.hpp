// The one reset of the game's process-wide state: the service registry, the localization, the
// caches of card art and of the kit's pictures, and the input bootstrap's watch on scene loads.
// Every launch (main, the battle simulator) and every test fixture starts from it, so that no
// run sees what an earlier one left. The engine's own state is its host's: TestHost and Host
// set it up and take it down.
#pragma once

namespace Tavolin::UI {

void ResetAllStatics();

}  // namespace Tavolin::UI
