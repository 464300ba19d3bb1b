// The boot scene: Windgrad's night sky, the game's title, a progress bar with its percentage and
// the version label, driven by the BootController.
#pragma once

namespace Tavolin::Scenes {

inline constexpr const char* BootSceneName = "Boot";
void RegisterBootScene();

}  // namespace Tavolin::Scenes
