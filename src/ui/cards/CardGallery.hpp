// The testers' card gallery: every catalogue card in a scrolling grid at album size, and a
// large card above it that turns when dragged. Only the cells in or near view hold a card.
#pragma once

#include <functional>
#include <vector>

#include "data/CardDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace Tavolin::Engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class CardRotator;
class CardView;
class RarityGlow;

// One cell of the grid, as its template builds it.
struct CardGalleryCell {
    Engine::GameObject* root = nullptr;
    CardView* view = nullptr;
    RarityGlow* glow = nullptr;
    Engine::Button* button = nullptr;
};

class CardGallery final : public Engine::Behaviour {
public:
    using CellTemplate = std::function<CardGalleryCell(Engine::GameObject* parent)>;

    // --- Authored ---
    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* grid = nullptr;  // the scrolled content; cells are laid out in rows
    CellTemplate cellTemplate;
    int columns = 3;
    Engine::Vec2 cellSize{300, 426};
    Engine::Vec2 spacing{24, 24};
    float paddingTop = 24;
    CardView* stageCard = nullptr;
    RarityGlow* stageGlow = nullptr;
    CardRotator* stageRotator = nullptr;
    Engine::Button* stageButton = nullptr;     // a tap shows or hides the card's description
    Engine::Button* languageButton = nullptr;  // switches between Russian and English
    Engine::Text* languageLabel = nullptr;
    Engine::Text* caption = nullptr;

    // Shows the catalogue's card at `index` on the stage.
    void Select(int index);
    int Selected() const { return _selected; }
    const std::vector<CardGalleryCell>& Cells() const { return _cells; }
    // Binds the cells in or near view and lets go of the others.
    void BindVisibleCells();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Bind(size_t index, bool bound);
    void ShowLanguage();

    std::vector<const Data::CardDefinition*> _cards;
    std::vector<CardGalleryCell> _cells;
    std::vector<bool> _bound;
    int _selected = -1;
    Engine::SubscriptionSet _cellTaps;       // for the cells' lifetime
    Engine::SubscriptionSet _subscriptions;  // while active
};

}  // namespace Tavolin::UI
