// The battle layer as the main scene shows it: builds every panel, the table and the overlays
// from the kit under the "Battle" object and sets the controller's authored fields.
#pragma once

namespace Tavolin::Engine {
class GameObject;
}

namespace Tavolin::UI {

class BattleController;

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
