// The card viewer: the list, index and callbacks from Show to Close, the large card with its
// glow and rotation, paging, the description toggle and the labels.
#include "ui/collection/CardViewerPopup.hpp"

#include <algorithm>

#include "audio/AudioManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/cards/CardRotator.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/cards/RarityGlow.hpp"

namespace Tavolin::UI {

using Services::GameServices;

// Wires the buttons once for the popup's life. Each handler captures this, so the subscriptions
// sit in a member set and end with the popup. A button left null is skipped.
void CardViewerPopup::Awake() {
    if (prevButton) _buttons += prevButton->Clicked().Subscribe([this] { Step(-1); });
    if (nextButton) _buttons += nextButton->Clicked().Subscribe([this] { Step(+1); });
    if (toggleOverlayButton) _buttons += toggleOverlayButton->Clicked().Subscribe([this] { ToggleOverlay(); });
    if (closeButton) _buttons += closeButton->Clicked().Subscribe([this] { Close(); });
    if (actionButton) _buttons += actionButton->Clicked().Subscribe([this] { TakeAction(); });
}

// Listens only while enabled. A language change missed while hidden does no harm, because Show
// ends in Display, which writes the labels afresh.
void CardViewerPopup::OnEnable() { _languageChanged = Loc::LanguageChanged().Subscribe([this] { RefreshLabels(); }); }

void CardViewerPopup::OnDisable() { _languageChanged.Reset(); }

void CardViewerPopup::Show(Options options) {
    _showOwnership = options.showOwnership;
    _onAction = std::move(options.onAction);
    _onClosed = std::move(options.onClosed);
    _cards = std::move(options.cards);
    // Nulls go before the empty test, so a list of nothing but nulls counts as empty and paging
    // never lands on a missing card.
    std::erase(_cards, nullptr);
    if (_cards.empty()) {
        // Nothing to page through: the caller hears at once that the viewer is done.
        _onAction = nullptr;
        // The exchange empties the member before the call, so the callback can call Show again
        // without its new callback being wiped.
        if (auto closed = std::exchange(_onClosed, nullptr)) closed();
        return;
    }
    if (actionButton) actionButton->GetGameObject()->SetActive(static_cast<bool>(_onAction));
    if (actionLabel && !options.actionText.empty()) actionLabel->text = options.actionText;
    if (ownedLabel) ownedLabel->GetGameObject()->SetActive(_showOwnership);
    // Needs the empty return above: with no cards the upper bound would be -1, below the lower
    // one, which std::clamp doesn't allow. With 5 cards an index of 9 becomes 4.
    _index = std::clamp(options.index, 0, static_cast<int>(_cards.size()) - 1);
    if (cardView) cardView->SetOverlayVisible(true);
    Open();
    Display();
}

const Data::CardDefinition* CardViewerPopup::Shown() const {
    if (_cards.empty() || _index < 0 || _index >= static_cast<int>(_cards.size())) return nullptr;
    return _cards[static_cast<size_t>(_index)];
}

// Without services or a collection the answer is 0, so every card then reads as not owned.
int CardViewerPopup::OwnedCopies(const Data::CardDefinition& card) const {
    auto* collection = GameServices::IsInitialized() ? GameServices::Collection() : nullptr;
    return collection ? collection->GetCount(card.id) : 0;
}

// Brings everything on screen in line with _index; Show and Step both call it after moving the
// index. The rotation is reset so that a turn given to the last card doesn't carry over.
void CardViewerPopup::Display() {
    const Data::CardDefinition* card = Shown();
    if (!card) return;
    if (rotator) rotator->ResetRotation();
    if (cardView) cardView->SetCard(card);
    if (glow) glow->SetRarity(card->rarity);
    const bool paging = _cards.size() > 1;
    if (prevButton) prevButton->GetGameObject()->SetActive(paging);
    if (nextButton) nextButton->GetGameObject()->SetActive(paging);
    // The veil needs both conditions: a caller that turned ownership off gets no veil, even over a
    // card with no copies.
    if (notOwnedOverlay) notOwnedOverlay->SetActive(_showOwnership && OwnedCopies(*card) <= 0);
    RefreshLabels();
}

void CardViewerPopup::Step(int dir) {
    if (_cards.empty()) return;
    const int count = static_cast<int>(_cards.size());
    // The remainder of a negative number is negative in C++, so count is added before the second
    // remainder. With 5 cards, going back from 0 gives -1, then 4; going forward from 4 gives 5,
    // then 0.
    _index = ((_index + dir) % count + count) % count;
    Display();
    Audio::AudioManager::Play(Data::Sfx::CardFlip);
}

// Touches text only, so a language change or a toggle leaves the card and its rotation as they
// are. The index counts from 0 and the caption from 1: index 0 of 12 reads "1 / 12".
void CardViewerPopup::RefreshLabels() {
    const Data::CardDefinition* card = Shown();
    if (!card) return;
    if (counterLabel) counterLabel->text = std::to_string(_index + 1) + " / " + std::to_string(_cards.size());
    if (ownedLabel) {
        const int copies = OwnedCopies(*card);
        ownedLabel->text = copies > 0 ? Loc::Format("viewer.owned", copies) : Loc::Get("viewer.not_owned");
    }
    const bool overlay = !cardView || cardView->OverlayVisible();
    if (toggleOverlayLabel) toggleOverlayLabel->text = Loc::Get(overlay ? "viewer.hide_overlay" : "viewer.show_overlay");
}

void CardViewerPopup::ToggleOverlay() {
    if (cardView) cardView->SetOverlayVisible(!cardView->OverlayVisible());
    RefreshLabels();
}

// Card and action are taken before Close, which clears _onAction. Dropping _onClosed first keeps
// the closed callback from running as well. The action comes last, so it may call Show again
// without this Close undoing it.
void CardViewerPopup::TakeAction() {
    const Data::CardDefinition* card = Shown();
    Action action = std::move(_onAction);
    _onAction = nullptr;
    _onClosed = nullptr;
    Close();
    if (action && card) action(*card);
}

void CardViewerPopup::Close() {
    // Moved to a local and nulled before the call: a second Close finds nothing to run, and a
    // callback set by a Show from inside this one survives. The explicit null matters because a
    // moved-from std::function has no specified state.
    auto closed = std::move(_onClosed);
    _onClosed = nullptr;
    _onAction = nullptr;
    PopupBase::Close();
    if (closed) closed();
    // The next opening starts with the description shown.
    if (cardView) cardView->SetOverlayVisible(true);
}

}  // namespace Tavolin::UI
