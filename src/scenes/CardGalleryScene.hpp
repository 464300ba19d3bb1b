// The card gallery scene (tavolin --scene cards): every card of the catalogue in a grid and a
// large one that turns when dragged, for testers and for looking at content.
#pragma once

namespace Tavolin::Scenes {

inline constexpr const char* CardGallerySceneName = "cards";
void RegisterCardGalleryScene();

}  // namespace Tavolin::Scenes
