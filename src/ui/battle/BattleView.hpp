// What the battle's overlays show, kept by the controller as plain values: the panels that are
// up, the loading bar, the banner, the prompt, the result and the HUD texts. The battle table
// and overlays draw from it; headless runs and tests read it directly.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/CardDatabase.hpp"

namespace Tavolin::UI {

struct BattleHud {
    std::string playerSum, botSum;              // "battle.sum" with each side's battle total
    std::string playerDeckCount, botDeckCount;  // "<pile>/16"
    std::string round;                          // "battle.round"
    std::array<std::string, 4> playerScore{}, botScore{};  // empty while a side has not scored there
    bool endTurnShown = false;
    bool endTurnInteractable = false;
    std::string endTurnLabel;
};

struct BattleView {
    bool loadingShown = false;
    bool vsShown = false;
    bool gameShown = false;
    bool pauseShown = false;
    bool resultShown = false;
    bool promptShown = false;

    float loadingFill = 0;
    std::string loadingLabel;

    std::string bannerText;
    float bannerAlpha = 0;

    std::string promptText;
    std::string resultTitle, resultBody;
    std::string playerName;

    float vsSlide = 1;       // 0 → 1 as the name groups slide in (ease-out)
    float vsLabelScale = 1;  // the "VS" label's pop

    bool deckGridShown = false;
    std::string deckGridTitle;
    std::vector<const Data::CardDefinition*> deckGrid;

    BattleHud hud;
};

}  // namespace Tavolin::UI
