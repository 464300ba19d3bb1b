// The card template: builds a card view's objects at its design size (620 × 880) and sets every
// authored field, plus the pieces placed around a card (its rarity glow, its info button).
#pragma once

namespace Tavolin::Engine {
class GameObject;
}

namespace Tavolin::UI {

class CardInfoButton;
class CardView;
class RarityGlow;

// A card of design size centred in `parent`, on an object named "CardView".
CardView* BuildCardView(Engine::GameObject* parent);
// The same, scaled to fit `parent` (FitScale on the card's object).
CardView* BuildFittedCardView(Engine::GameObject* parent);
// A glow with sparks behind the card (the card's first child, so it draws underneath); hidden
// until SetRarity.
RarityGlow* BuildRarityGlow(CardView* card);
// A round "i" button of `diameter` for the card shown by `target`, centred in `parent`; visible
// only while that card has effects.
CardInfoButton* BuildCardInfoButton(Engine::GameObject* parent, CardView* target, float diameter);

}  // namespace Tavolin::UI
