// The battle layer as the main scene shows it: builds every panel, the table and the overlays
// from the kit under the "Battle" object and sets the controller's authored fields.
#pragma once

#include "engine/core/Math.hpp"

namespace Tavolin::Engine {
class GameObject;
}

namespace Tavolin::UI {

class AvatarView;
class BattleController;

// A round avatar filling `holder`: a ring of `ring` and the picture `inset` inside it.
AvatarView* BuildBattleAvatar(Engine::GameObject* holder, Engine::Color ring, float inset);

// Builds the whole layer and wires the controller; the table and overlays live in the builders below.
void BuildBattleLayer(Engine::GameObject* layer, BattleController* arena);

// Each region, in drawing order (BattleLayout*.cpp).
void BuildBattleLoading(Engine::GameObject* layer, BattleController* arena);
void BuildBattleIntro(Engine::GameObject* layer, BattleController* arena);
void BuildBattleTable(Engine::GameObject* layer, BattleController* arena);
void BuildBattleHud(Engine::GameObject* table, BattleController* arena);
void BuildBattleOverlays(Engine::GameObject* layer, BattleController* arena);
void BuildBattlePanels(Engine::GameObject* layer, BattleController* arena);

}  // namespace Tavolin::UI
