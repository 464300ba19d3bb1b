// The deck builder's slots, worth lines and owned grid, and its buttons. It keeps no deck of
// its own: every redraw reads the active deck from the service.
#include "ui/collection/DeckBuilderView.hpp"

#include "audio/AudioManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "localization/TextFix.hpp"
#include "services/GameServices.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/base/MessagePopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/collection/CardWorth.hpp"
#include "ui/collection/CollectionCardItem.hpp"
#include "ui/collection/DeckAdvisor.hpp"
#include "ui/collection/DeckCodePopup.hpp"
#include "ui/collection/FilterPopup.hpp"
#include "ui/collection/RecyclingGrid.hpp"

namespace Tavolin::UI {

using Services::GameServices;

// A new CollectionFilter starts at All, so the builder narrows it here, before the first
// RebuildOwned; OpenFilter sets the same value again after each choice.
DeckBuilderView::DeckBuilderView() { _filter.ownership = Data::OwnershipFilter::Owned; }

// --- Life cycle ---

void DeckBuilderView::Awake() {
    // The grid learns how to fill a cell here, before OnEnable gives it a count through
    // RebuildOwned.
    if (ownedGrid) ownedGrid->Setup([this](Engine::RectTransform* cell, int index) { BindOwned(cell, index); });
    if (clearButton) _widgets += clearButton->Clicked().Subscribe([this] { ClearDeck(); });
    if (randomButton) _widgets += randomButton->Clicked().Subscribe([this] { FillRandom(); });
    if (bestButton) _widgets += bestButton->Clicked().Subscribe([this] { FillBest(); });
    if (worthButton) _widgets += worthButton->Clicked().Subscribe([this] { ExplainWorth(); });
    if (copyCodeButton) _widgets += copyCodeButton->Clicked().Subscribe([] { DeckCodePopup::CopyOwnCode(); });
    if (pasteCodeButton)
        _widgets += pasteCodeButton->Clicked().Subscribe([] {
            if (DeckCodePopup* popup = Popups::DeckCode()) popup->Show();
        });
    if (searchInput)
        _widgets += searchInput->ValueChanged().Subscribe([this](const std::string& text) {
            _filter.search = text;
            // A new search text gives a different list, so the scroll position goes back to the
            // start.
            RebuildOwned(true);
        });
    if (filterButton) _widgets += filterButton->Clicked().Subscribe([this] { OpenFilter(); });
}

void DeckBuilderView::OnEnable() {
    if (!GameServices::IsInitialized()) return;
    // Service events are followed only while the view is active. What changes in the meantime is
    // caught up by the two rebuilds at the end of this method.
    if (auto* decks = GameServices::Decks()) _services += decks->DeckChanged().Subscribe([this] { OnDeckChanged(); });
    if (auto* collection = GameServices::Collection())
        _services += collection->CollectionChanged().Subscribe([this] { RebuildOwned(false); });
    _services += Loc::LanguageChanged().Subscribe([this] { RebuildDeck(); });
    RebuildDeck();
    RebuildOwned(false);
}

void DeckBuilderView::OnDisable() {
    if (GameServices::IsInitialized()) _services.Clear();
}

// --- The deck ---

void DeckBuilderView::RebuildDeck() {
    auto* decks = GameServices::Decks();
    const Data::CardDatabase* catalogue = GameServices::Cards();
    // Static, so that the reference below has a lasting empty deck to bind to when there is no
    // deck service.
    static const std::vector<std::string> NoDeck;
    const std::vector<std::string>& deck = decks ? decks->ActiveDeck() : NoDeck;
    const int max = decks ? decks->MaxSize() : 0;

    // Slots are added up to the deck's maximum and then reused: with a maximum of 16 the first
    // call makes Slot0 to Slot15 and later calls make none. The break matters, because a template
    // that returns null would otherwise keep the loop running forever.
    while (static_cast<int>(_slots.size()) < max && deckSlotsRoot && deckSlotTemplate) {
        CollectionCardItem* slot = deckSlotTemplate(deckSlotsRoot);
        if (!slot) break;
        slot->GetGameObject()->SetName("Slot" + std::to_string(_slots.size()));
        _slots.push_back(slot);
    }
    for (size_t i = 0; i < _slots.size(); ++i) {
        CollectionCardItem* slot = _slots[i];
        // Slot i shows the deck's entry i. Places past the end of the deck, or all of them without
        // a catalogue, get null and are drawn empty.
        const Data::CardDefinition* card = i < deck.size() && catalogue ? catalogue->GetCard(deck[i]) : nullptr;
        slot->GetGameObject()->SetActive(true);
        slot->SetIndex(static_cast<int>(i));
        if (card) {
            // The handler keeps its own copy of the id and asks for the service at the time of the
            // tap, so it depends on neither the deck list nor the pointers of this redraw.
            slot->Bind(*card, 1, [id = card->id](CollectionCardItem&) {
                if (auto* service = GameServices::Decks()) service->Remove(id);
            }, false);
            const CardWorth worth = CardWorth::Of(*card);
            slot->ShowWorth(&worth);
        } else {
            slot->ClearBinding();
        }
        // Only the card's view is hidden; the slot object stays active so that its empty outline
        // can show.
        if (slot->View()) slot->View()->GetGameObject()->SetActive(card != nullptr);
    }

    if (deckCountLabel) deckCountLabel->text = Loc::Format("deck.count", deck.size(), max);
    // A code can be copied only from a full deck. The test for max > 0 keeps the button hidden
    // without a deck service, where 0 == 0 would pass for full.
    if (copyCodeButton) copyCodeButton->GetGameObject()->SetActive(max > 0 && static_cast<int>(deck.size()) == max);
    RefreshWorth(deck);
}

void DeckBuilderView::RefreshWorth(std::span<const std::string> deck) {
    const CardWorth::Deck worth = CardWorth::OfDeck(deck, GameServices::Cards());
    if (worthLabel) worthLabel->text = Loc::Format("deck.worth", worth.total, worth.effects);
    for (size_t section = 0; section < sectionLabels.size(); ++section)
        if (sectionLabels[section]) sectionLabels[section]->text = std::to_string(worth.sections[section]);
}

// The list of owned cards does not depend on the deck, so rebinding the visible cells is enough
// and the filter need not run again.
void DeckBuilderView::OnDeckChanged() {
    RebuildDeck();
    // The marks of the visible cells follow the deck at once.
    if (ownedGrid) ownedGrid->RefreshVisible();
}

void DeckBuilderView::ClearDeck() {
    auto* decks = GameServices::Decks();
    // An empty deck has nothing to clear, so the player is not asked.
    if (!decks || decks->ActiveDeck().empty()) return;
    ConfirmPopup* confirm = Popups::Confirm();
    if (!confirm) return;
    confirm->Show({.titleText = Loc::Get("deck.clear_title"),
                   .bodyText = Loc::Get("deck.clear_body"),
                   .onConfirm = [] {
                       // The service is looked up again on confirmation and nothing of the view is
                       // captured, so the popup may outlast it.
                       if (auto* service = GameServices::Decks()) service->Clear();
                   }});
}

void DeckBuilderView::FillRandom() {
    auto* decks = GameServices::Decks();
    if (!decks) return;
    if (decks->FillRandom() > 0) Audio::AudioManager::Play(Data::Sfx::CardFlip);
    else Popups::ShowError("error.card_not_owned");
}

void DeckBuilderView::FillBest() {
    auto* decks = GameServices::Decks();
    auto* collection = GameServices::Collection();
    const Data::CardDatabase* catalogue = GameServices::Cards();
    if (!decks || !collection || !catalogue) return;
    // Picks from everything the player owns, not from _owned, so the search text and the filter on
    // screen do not narrow the choice.
    const std::vector<std::string> best =
        DeckAdvisor::BestDeck(DeckAdvisor::Owned(*catalogue, *collection), decks->MaxSize());
    // Nothing to pick from: the current deck stays as it is instead of being replaced by an empty
    // one.
    if (best.empty()) {
        Popups::ShowError("error.card_not_owned");
        return;
    }
    const Services::OperationResult result = decks->SetDeck(best);
    if (result.Success()) Audio::AudioManager::Play(Data::Sfx::CardFlip);
    else Popups::ShowError(result.ErrorKey());
}

void DeckBuilderView::ExplainWorth() {
    MessagePopup* message = Popups::Message();
    if (!message) return;
    // The numbers come from the constants Rank uses, so the explanation keeps in step with the
    // rule.
    message->Show(Loc::Get("deck.worth_title"), Loc::Format("deck.worth_help", DeckAdvisor::EffectWorth, DeckAdvisor::DodgeWorth));
}

// --- The owned grid ---

void DeckBuilderView::RebuildOwned(bool resetScroll) {
    const Data::CardDatabase* catalogue = GameServices::Cards();
    // The entries point into the catalogue's card list and hold only while that list is unchanged.
    // Without a collection the ownership choice has no effect, so unowned cards are listed too,
    // and BindOwned gives them a count of 0.
    _owned = catalogue ? _filter.Apply(std::span<const Data::CardDefinition>(catalogue->cards), GameServices::Collection())
                       : std::vector<const Data::CardDefinition*>{};
    // _owned has to be replaced before this call, because BindOwned looks cells up in it by index.
    if (ownedGrid) ownedGrid->SetCount(static_cast<int>(_owned.size()), resetScroll);
    if (filterLabel) {
        // The ownership the builder forces is not the player's choice: it does not count.
        const int forced = _filter.ownership != Data::OwnershipFilter::All ? 1 : 0;
        // With two rarities chosen and a sort by Strength, ActiveCount gives 3, as the rarities
        // are one group and the forced ownership another; the label then says 2.
        const int chosen = _filter.ActiveCount() - forced;
        filterLabel->text = chosen == 0 ? Loc::Get("album.filter_none") : Loc::Format("album.filter_count", chosen);
    }
    if (emptyHint) emptyHint->SetActive(_owned.empty());
}

void DeckBuilderView::BindOwned(Engine::RectTransform* cell, int index) {
    auto* item = cell->GetGameObject()->GetComponent<CollectionCardItem>();
    // An index outside the current list is ignored, since it would read past the end of _owned.
    if (!item || index < 0 || index >= static_cast<int>(_owned.size())) return;
    const Data::CardDefinition& card = *_owned[static_cast<size_t>(index)];
    auto* collection = GameServices::Collection();
    auto* decks = GameServices::Decks();
    item->SetIndex(index);
    // The handler takes the card from the tapped cell and not from this index, because the grid
    // reuses its cells for other cards.
    item->Bind(card, collection ? collection->GetCount(card.id) : 0, [this](CollectionCardItem& tapped) { OnOwnedClicked(tapped); },
               false);
    if (decks && decks->Contains(card.id)) item->SetMark(Loc::Get("deck.in_deck"), UIStyle::Green);
    else item->SetMark({});
    const CardWorth worth = CardWorth::Of(card);
    item->ShowWorth(&worth);
}

void DeckBuilderView::OnOwnedClicked(CollectionCardItem& item) {
    const Data::CardDefinition* card = item.Card();
    auto* decks = GameServices::Decks();
    if (!card || !decks) return;
    // A tap is a toggle: a card already in the deck leaves it, and only an addition can end in a
    // sound or an error message.
    if (decks->Contains(card->id)) {
        decks->Remove(card->id);
        return;
    }
    const Services::OperationResult result = decks->TryAdd(card->id);
    if (result.Success()) Audio::AudioManager::Play(Data::Sfx::CardFlip);
    else Popups::ShowError(result.ErrorKey());
}

void DeckBuilderView::OpenFilter() {
    FilterPopup* popup = Popups::Filter();
    if (!popup) return;
    // The popup can outlast the builder, so it holds a weak reference; if the builder is gone, the
    // choice is dropped.
    Engine::WeakRef<DeckBuilderView> self(this);
    popup->Show(_filter, [self](CollectionFilter chosen) {
        DeckBuilderView* builder = self.Get();
        if (!builder) return;
        // The popup worked on a copy of the filter. The search text is taken from the live filter,
        // as it belongs to the search field, and the ownership is forced again because a reset
        // filter would say All. Both must be set before the move.
        chosen.search = builder->_filter.search;
        chosen.ownership = Data::OwnershipFilter::Owned;
        builder->_filter = std::move(chosen);
        builder->RebuildOwned(true);
    }, false);
}

}  // namespace Tavolin::UI
