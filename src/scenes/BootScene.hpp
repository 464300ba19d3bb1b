// The boot scene: Windgrad's night sky, the game's title, a progress bar with its percentage and
// the version label, driven by the BootController.
#pragma once

namespace Tavolin::Scenes {

inline constexpr const char* BootSceneName = "Boot";
void RegisterBootScene();
// Draws the boot screen's pictures ahead of its build and starts the font lookup its texts need.
// Touches nothing but its own pictures and fontconfig, so it may run on another thread while the
// window opens.
void PrepareBootScreen();

}  // namespace Tavolin::Scenes
