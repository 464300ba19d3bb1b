// The deck builder: the active deck as a row of fixed slots with its count and its worth per
// section, and below it a scrolling grid of the cards the player owns, each card showing what it
// scores and each card in the deck marked. Tapping an owned card adds or removes it; tapping a
// slot removes its card; Random fills the empty places, Best picks the strongest deck. Every
// change goes through the deck service and comes back through DeckChanged.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "data/CardDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "ui/collection/CollectionFilter.hpp"

namespace Tavolin::Engine {
class Button;
class GameObject;
class InputField;
class RectTransform;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class CollectionCardItem;
class RecyclingGrid;

class DeckBuilderView final : public Engine::Behaviour {
public:
    // Builds one deck slot under the parent.
    using SlotTemplate = std::function<CollectionCardItem*(Engine::GameObject* parent)>;

    // --- Authored ---
    Engine::Text* deckCountLabel = nullptr;
    Engine::Text* worthLabel = nullptr;                  // optional: the deck's points and effect cards
    std::array<Engine::Text*, 4> sectionLabels{};        // optional: the points it scores per section
    Engine::Button* worthButton = nullptr;               // optional: explains what a card is worth
    Engine::GameObject* deckSlotsRoot = nullptr;
    SlotTemplate deckSlotTemplate;
    Engine::Button* clearButton = nullptr;
    Engine::Button* randomButton = nullptr;     // optional
    Engine::Button* bestButton = nullptr;       // optional
    Engine::Button* copyCodeButton = nullptr;   // optional
    Engine::Button* pasteCodeButton = nullptr;  // optional
    RecyclingGrid* ownedGrid = nullptr;
    Engine::InputField* searchInput = nullptr;
    Engine::Button* filterButton = nullptr;     // optional
    Engine::Text* filterLabel = nullptr;        // optional
    Engine::GameObject* emptyHint = nullptr;    // optional

    DeckBuilderView();

    const CollectionFilter& Filter() const { return _filter; }
    const std::vector<const Data::CardDefinition*>& Owned() const { return _owned; }
    const std::vector<CollectionCardItem*>& Slots() const { return _slots; }

    void RebuildDeck();
    void RebuildOwned(bool resetScroll);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshWorth(std::span<const std::string> deck);
    void BindOwned(Engine::RectTransform* cell, int index);
    void OnOwnedClicked(CollectionCardItem& item);
    void OnDeckChanged();
    void ClearDeck();
    void FillRandom();
    void FillBest();
    void ExplainWorth();
    void OpenFilter();

    std::vector<CollectionCardItem*> _slots;
    std::vector<const Data::CardDefinition*> _owned;
    CollectionFilter _filter;
    Engine::SubscriptionSet _widgets;   // for the view's lifetime
    Engine::SubscriptionSet _services;  // while active
};

}  // namespace Tavolin::UI
