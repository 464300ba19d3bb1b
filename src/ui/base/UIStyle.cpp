// The named colours, parsed once from their hexadecimal texts.
#include "ui/base/UIStyle.hpp"

namespace Tavolin::UI {

namespace {
// Turns six-digit hexadecimal texts into colours and builds the shared constants from them.
// HexDigit accepts either letter case and gives 0 to 15, or -1 for any other character, which
// makes Hex return white.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Engine::Color UIStyle::Hex(std::string_view hex) {
    // The length is checked first, so the indexing below stays inside the text.
    if (hex.size() != 6) return Engine::Color::White();
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        int high = HexDigit(hex[i * 2]), low = HexDigit(hex[i * 2 + 1]);
        if (high < 0 || low < 0) return Engine::Color::White();
        // For example "9e" is 9 * 16 + 14 = 158, and 158 / 255 is about 0.62.
        channels[i] = static_cast<float>(high * 16 + low) / 255.f;
    }
    return {channels[0], channels[1], channels[2], 1};
}

// These may be set during static initialisation, so a static initialiser in another source file
// can't rely on their values.
const Engine::Color UIStyle::Green = Hex("009e38");
const Engine::Color UIStyle::BackgroundGreen = Hex("1aa576");
const Engine::Color UIStyle::BackgroundPurple = Hex("6a3a60");
const Engine::Color UIStyle::CollectionPanel = Hex("00d9d6");
const Engine::Color UIStyle::CollectionTab = Hex("00f6ff");
const Engine::Color UIStyle::ShopPanel = Hex("97b145");
const Engine::Color UIStyle::ShopTab = Hex("c9c23f");
const Engine::Color UIStyle::SettingsPanel = Hex("5655db");
const Engine::Color UIStyle::SettingsTab = Hex("733cff");
const Engine::Color UIStyle::Dim{0, 0, 0, 0.75f};
const Engine::Color UIStyle::TextDark = Hex("111111");
const Engine::Color UIStyle::Gold = Hex("ffd84a");
const Engine::Color UIStyle::Crystal = Hex("7fe6ff");

}  // namespace Tavolin::UI
