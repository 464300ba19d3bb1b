// One card cell of a card list (the album, the deck builder's grid and slots, a booster's
// reveal): the card, a veil over cards not owned, an "x3" count, a free text mark, a glow, and
// in the deck builder the card's worth.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "data/CardDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace Tavolin::Engine {
class Button;
class GameObject;
class Image;
struct Sprite;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class CardView;
class RarityGlow;
struct CardWorth;

class CollectionCardItem final : public Engine::Behaviour {
public:
    using ClickHandler = std::function<void(CollectionCardItem&)>;

    // --- Authored ---
    CardView* cardView = nullptr;
    Engine::Button* button = nullptr;                // the whole cell
    Engine::GameObject* notOwnedOverlay = nullptr;   // over a card with no copy
    Engine::GameObject* countBadge = nullptr;
    Engine::Text* countLabel = nullptr;
    Engine::GameObject* markBadge = nullptr;         // its image takes the mark's colour
    Engine::Text* markLabel = nullptr;
    RarityGlow* glow = nullptr;                      // optional
    Engine::GameObject* worthBadge = nullptr;        // optional, with the two below
    Engine::Image* worthIcon = nullptr;              // the section the card scores best in
    Engine::Text* worthLabel = nullptr;
    std::array<std::shared_ptr<const Engine::Sprite>, 4> sectionIcons;  // one per section, StatType order

    // The list index the cell shows now (set by the list that binds it).
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    const Data::CardDefinition* Card() const;
    CardView* View() const { return cardView; }

    // Shows `card`: the veil when none is owned, the count when asked for and above one; the
    // mark and the worth are cleared and the glow hidden. A tap then calls onClick with this cell.
    void Bind(const Data::CardDefinition& card, int ownedCount, ClickHandler onClick, bool showCount);
    // Back to an empty cell: no card (its art let go), no callback, veil, count, mark or glow.
    void ClearBinding();
    // A free text over the card (empty: no mark); a colour tints the badge.
    void SetMark(std::string_view text, std::optional<Engine::Color> color = std::nullopt);
    void ShowGlow(Data::CardRarity rarity);
    // The card's worth in its corner: the icon of its best section and the points it scores
    // there, with a star when it has an effect or is a dodge card; none hides it.
    void ShowWorth(const CardWorth* worth);

    // What a tap does: the callback with this cell, when one is set.
    void Click();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ClickHandler _onClick;
    int _index = -1;
    Engine::Subscription _clicked;
};

}  // namespace Tavolin::UI
