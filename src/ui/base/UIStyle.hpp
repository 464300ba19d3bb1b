// The game's named colours, shared by every screen: the accents of the screens and tabs, the
// dimming behind popups and the crystal and gold highlights.
#pragma once

#include <string_view>

#include "engine/core/Math.hpp"

namespace Tavolin::UI {

class UIStyle {
public:
    // "#" + hex as an HTML colour: six hexadecimal digits for red, green and blue, alpha 1.
    // Anything else reads as opaque white, the HTML parsers' usual answer to a bad colour.
    static Engine::Color Hex(std::string_view hex);

    static const Engine::Color Green;
    static const Engine::Color BackgroundGreen;
    static const Engine::Color BackgroundPurple;
    static const Engine::Color CollectionPanel;
    static const Engine::Color CollectionTab;
    static const Engine::Color ShopPanel;
    static const Engine::Color ShopTab;
    static const Engine::Color SettingsPanel;
    static const Engine::Color SettingsTab;
    static const Engine::Color Dim;
    static const Engine::Color TextDark;
    static const Engine::Color Gold;
    static const Engine::Color Crystal;
};

}  // namespace Tavolin::UI
