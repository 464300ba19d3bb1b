// A card cell: binding a card with its ownership, count and mark, and its tap.
#include "ui/collection/CollectionCardItem.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/cards/CardView.hpp"
#include "localization/Loc.hpp"
#include "ui/cards/RarityGlow.hpp"
#include "ui/collection/CardWorth.hpp"

namespace Tavolin::UI {

// The tap is heard only while the cell is enabled; OnDisable drops the subscription, and enabling
// again makes a new one.
void CollectionCardItem::OnEnable() {
    if (button) _clicked = button->Clicked().Subscribe([this] { Click(); });
}

void CollectionCardItem::OnDisable() { _clicked.Reset(); }

const Data::CardDefinition* CollectionCardItem::Card() const { return cardView ? cardView->Card() : nullptr; }

void CollectionCardItem::Click() {
    // A copy: the handler may bind this very cell again.
    if (ClickHandler handler = _onClick) handler(*this);
}

// Resets whatever the cell's last card left behind, so a mark, worth or glow must be set after
// Bind, not before. The index isn't touched; the list sets it through SetIndex.
void CollectionCardItem::Bind(const Data::CardDefinition& card, int ownedCount, ClickHandler onClick, bool showCount) {
    _onClick = std::move(onClick);
    if (cardView) cardView->SetCard(&card);
    if (notOwnedOverlay) notOwnedOverlay->SetActive(ownedCount <= 0);
    // A single copy gets no badge: 1 leaves the label empty, 3 gives "x3".
    const bool counted = showCount && ownedCount > 1;
    if (countBadge) countBadge->SetActive(counted);
    if (countLabel) countLabel->text = counted ? std::string("x").append(std::to_string(ownedCount)) : std::string();
    SetMark({});
    ShowWorth(nullptr);
    if (glow) glow->Hide();
}

// Dropping the handler also releases whatever it captured, and a tap on the empty cell then does
// nothing.
void CollectionCardItem::ClearBinding() {
    _onClick = nullptr;
    if (cardView) cardView->Clear();  // also lets go of the art
    if (notOwnedOverlay) notOwnedOverlay->SetActive(false);
    if (countBadge) countBadge->SetActive(false);
    SetMark({});
    ShowWorth(nullptr);
    if (glow) glow->Hide();
}

// An empty text hides the badge. Without a colour the badge keeps its last tint, even through
// Bind, so a caller using several colours should pass one each time.
void CollectionCardItem::SetMark(std::string_view text, std::optional<Engine::Color> color) {
    if (markLabel) markLabel->text = std::string(text);
    if (!markBadge) return;
    markBadge->SetActive(!text.empty());
    if (color)
        if (auto* image = markBadge->GetComponent<Engine::Image>()) image->color = *color;
}

// The worth is read during the call and not kept, so a pointer to a temporary will do.
void CollectionCardItem::ShowWorth(const CardWorth* worth) {
    if (worthBadge) worthBadge->SetActive(worth != nullptr);
    if (!worth) return;
    if (worthLabel)
        worthLabel->text = worth->effect || worth->dodge ? Loc::Format("deck.card_worth_effect", worth->points)
                                                         : std::to_string(worth->points);
    // The remainder keeps the index inside the four icons.
    if (worthIcon) worthIcon->sprite = sectionIcons[static_cast<size_t>(worth->section) % sectionIcons.size()];
}

// Bind and ClearBinding both hide the glow, so it lasts until the cell's next binding.
void CollectionCardItem::ShowGlow(Data::CardRarity rarity) {
    if (glow) glow->SetRarity(rarity);
}

}  // namespace Tavolin::UI
