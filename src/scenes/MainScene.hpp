// The main scene the boot screen hands over to. Until the menu exists it holds the canvas,
// the background and the input dispatcher the menu will be built into.
#pragma once

namespace Tavolin::Scenes {

inline constexpr const char* MainSceneName = "Main";
void RegisterMainScene();

}  // namespace Tavolin::Scenes
