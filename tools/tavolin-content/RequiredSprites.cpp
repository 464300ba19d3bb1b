// The fixed interface pictures, as the picture generator writes them.
#include "RequiredSprites.hpp"

namespace TavolinContent {

// Joins a folder prefix to each picture name and keeps the resulting list for the whole run, so
// callers may hold the reference. Only the Skins group sets the skin flag, which demands slicing
// borders; the other groups keep its default of false.
const std::vector<RequiredSprite>& RequiredSprites() {
    static const std::vector<RequiredSprite> sprites = [] {
        std::vector<RequiredSprite> list;
        for (const char* stat : {"StrengthRu", "AgilityRu", "MasteryRu", "IntelligenceRu", "Blank"})
            list.push_back({std::string("Sprites/Stats/") + stat});
        for (const char* icon : {"Crystal", "CrystalSmall"}) list.push_back({std::string("Sprites/Icons/") + icon});
        for (const char* nav : {"Battle", "Collection", "Shop", "Profile", "Settings", "Back", "Close", "Lock", "Prev", "Next"})
            list.push_back({std::string("Sprites/Nav/") + nav});
        // "Panel" becomes "Sprites/Skins/Panel" with skin set to true, so a new nine-slice picture
        // belongs in this group.
        for (const char* skin : {"ButtonPrimary", "ButtonSecondary", "ButtonDanger", "ButtonDisabled", "Panel", "PanelLight",
                                 "Chip", "ChipSelected", "Input"})
            list.push_back({std::string("Sprites/Skins/") + skin, true});
        return list;
    }();
    return sprites;
}

}  // namespace TavolinContent
