// A scene that shows every widget of the engine at once: what screenshot tests and newcomers
// look at until the game's own screens exist (tavolin --scene demo).
#pragma once

namespace Tavolin::Scenes {

inline constexpr const char* DemoSceneName = "demo";
void RegisterDemoScene();

}  // namespace Tavolin::Scenes
