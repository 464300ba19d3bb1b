// The deck builder's slots, power lines and owned grid, and its buttons. It keeps no deck of
// its own: every redraw reads the active deck from the service.
#include "ui/collection/DeckBuilderView.hpp"

#include <array>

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
#include "ui/base/Popups.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/collection/CollectionCardItem.hpp"
#include "ui/collection/DeckCodePopup.hpp"
#include "ui/collection/FilterPopup.hpp"
#include "ui/collection/RecyclingGrid.hpp"

namespace Tavolin::UI {

using Services::GameServices;

DeckBuilderView::DeckBuilderView() { _filter.ownership = Data::OwnershipFilter::Owned; }

// --- Life cycle ---

void DeckBuilderView::Awake() {
    if (ownedGrid) ownedGrid->Setup([this](Engine::RectTransform* cell, int index) { BindOwned(cell, index); });
    if (clearButton) _widgets += clearButton->Clicked().Subscribe([this] { ClearDeck(); });
    if (randomButton) _widgets += randomButton->Clicked().Subscribe([this] { FillRandom(); });
    if (copyCodeButton) _widgets += copyCodeButton->Clicked().Subscribe([] { DeckCodePopup::CopyOwnCode(); });
    if (pasteCodeButton)
        _widgets += pasteCodeButton->Clicked().Subscribe([] {
            if (DeckCodePopup* popup = Popups::DeckCode()) popup->Show();
        });
    if (searchInput)
        _widgets += searchInput->ValueChanged().Subscribe([this](const std::string& text) {
            _filter.search = text;
            RebuildOwned(true);
        });
    if (filterButton) _widgets += filterButton->Clicked().Subscribe([this] { OpenFilter(); });
}

void DeckBuilderView::OnEnable() {
    if (!GameServices::IsInitialized()) return;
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
    static const std::vector<std::string> NoDeck;
    const std::vector<std::string>& deck = decks ? decks->ActiveDeck() : NoDeck;
    const int max = decks ? decks->MaxSize() : 0;

    while (static_cast<int>(_slots.size()) < max && deckSlotsRoot && deckSlotTemplate) {
        CollectionCardItem* slot = deckSlotTemplate(deckSlotsRoot);
        if (!slot) break;
        slot->GetGameObject()->SetName("Slot" + std::to_string(_slots.size()));
        _slots.push_back(slot);
    }
    for (size_t i = 0; i < _slots.size(); ++i) {
        CollectionCardItem* slot = _slots[i];
        const Data::CardDefinition* card = i < deck.size() && catalogue ? catalogue->GetCard(deck[i]) : nullptr;
        slot->GetGameObject()->SetActive(true);
        slot->SetIndex(static_cast<int>(i));
        if (card) {
            slot->Bind(*card, 1, [id = card->id](CollectionCardItem&) {
                if (auto* service = GameServices::Decks()) service->Remove(id);
            }, false);
        } else {
            slot->ClearBinding();
        }
        if (slot->View()) slot->View()->GetGameObject()->SetActive(card != nullptr);
    }

    if (deckCountLabel) deckCountLabel->text = Loc::Format("deck.count", deck.size(), max);
    if (copyCodeButton) copyCodeButton->GetGameObject()->SetActive(max > 0 && static_cast<int>(deck.size()) == max);
    RefreshPower(deck);
}

std::vector<int64_t> DeckBuilderView::Power(std::span<const std::string> deck, const Data::CardDatabase* catalogue) {
    std::vector<int64_t> sums(4, 0);
    if (!catalogue) return sums;
    for (const std::string& id : deck)
        if (const Data::CardDefinition* card = catalogue->GetCard(id))
            for (size_t stat = 0; stat < sums.size(); ++stat)
                sums[stat] += card->GetStat(static_cast<Data::StatType>(stat)).value;
    return sums;
}

void DeckBuilderView::RefreshPower(std::span<const std::string> deck) {
    if (!powerNames || !powerValues) return;
    static constexpr std::array<const char*, 4> Keys = {"stat.strength", "stat.agility", "stat.mastery", "stat.intelligence"};
    const std::vector<int64_t> sums = Power(deck, GameServices::Cards());
    std::string names, values;
    for (size_t stat = 0; stat < Keys.size(); ++stat) {
        if (stat > 0) names += '\n', values += '\n';
        names += TextFix::NoYo(Loc::Get(Keys[stat])) + ":";
        values += std::to_string(sums[stat]);
    }
    powerNames->text = std::move(names);
    powerValues->text = std::move(values);
}

void DeckBuilderView::OnDeckChanged() {
    RebuildDeck();
    // The marks of the visible cells follow the deck at once.
    if (ownedGrid) ownedGrid->RefreshVisible();
}

void DeckBuilderView::ClearDeck() {
    auto* decks = GameServices::Decks();
    if (!decks || decks->ActiveDeck().empty()) return;
    ConfirmPopup* confirm = Popups::Confirm();
    if (!confirm) return;
    confirm->Show({.titleText = Loc::Get("deck.clear_title"),
                   .bodyText = Loc::Get("deck.clear_body"),
                   .onConfirm = [] {
                       if (auto* service = GameServices::Decks()) service->Clear();
                   }});
}

void DeckBuilderView::FillRandom() {
    auto* decks = GameServices::Decks();
    if (!decks) return;
    if (decks->FillRandom() > 0) Audio::AudioManager::Play(Data::Sfx::CardFlip);
    else Popups::ShowError("error.card_not_owned");
}

// --- The owned grid ---

void DeckBuilderView::RebuildOwned(bool resetScroll) {
    const Data::CardDatabase* catalogue = GameServices::Cards();
    _owned = catalogue ? _filter.Apply(std::span<const Data::CardDefinition>(catalogue->cards), GameServices::Collection())
                       : std::vector<const Data::CardDefinition*>{};
    if (ownedGrid) ownedGrid->SetCount(static_cast<int>(_owned.size()), resetScroll);
    if (filterLabel) {
        // The ownership the builder forces is not the player's choice: it does not count.
        const int forced = _filter.ownership != Data::OwnershipFilter::All ? 1 : 0;
        const int chosen = _filter.ActiveCount() - forced;
        filterLabel->text = chosen == 0 ? Loc::Get("album.filter_none") : Loc::Format("album.filter_count", chosen);
    }
    if (emptyHint) emptyHint->SetActive(_owned.empty());
}

void DeckBuilderView::BindOwned(Engine::RectTransform* cell, int index) {
    auto* item = cell->GetGameObject()->GetComponent<CollectionCardItem>();
    if (!item || index < 0 || index >= static_cast<int>(_owned.size())) return;
    const Data::CardDefinition& card = *_owned[static_cast<size_t>(index)];
    auto* collection = GameServices::Collection();
    auto* decks = GameServices::Decks();
    item->SetIndex(index);
    item->Bind(card, collection ? collection->GetCount(card.id) : 0, [this](CollectionCardItem& tapped) { OnOwnedClicked(tapped); },
               false);
    if (decks && decks->Contains(card.id)) item->SetMark(Loc::Get("deck.in_deck"), UIStyle::Green);
    else item->SetMark({});
}

void DeckBuilderView::OnOwnedClicked(CollectionCardItem& item) {
    const Data::CardDefinition* card = item.Card();
    auto* decks = GameServices::Decks();
    if (!card || !decks) return;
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
    Engine::WeakRef<DeckBuilderView> self(this);
    popup->Show(_filter, [self](CollectionFilter chosen) {
        DeckBuilderView* builder = self.Get();
        if (!builder) return;
        chosen.search = builder->_filter.search;
        chosen.ownership = Data::OwnershipFilter::Owned;
        builder->_filter = std::move(chosen);
        builder->RebuildOwned(true);
    }, false);
}

}  // namespace Tavolin::UI
