// The interface pictures the screens load by name, not through a content reference: card stat
// plates, the crystal, navigation glyphs and the nine-slice skins with their slicing borders.
#pragma once

#include <string>
#include <vector>

namespace TavolinContent {

struct RequiredSprite {
    std::string path;    // resource path, "Sprites/Skins/Panel"
    bool skin = false;   // sliced: Sprites/Skins/borders.json must give its borders
};

const std::vector<RequiredSprite>& RequiredSprites();

}  // namespace TavolinContent
