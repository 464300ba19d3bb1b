// The album's list, captions and sale. The list is rebuilt only when the filter, the search,
// the collection or the language changes; scrolling only rebinds the grid's cells.
#include "ui/collection/AlbumView.hpp"

#include <string>

#include "audio/AudioManager.hpp"
#include "data/InvariantText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/base/INavigation.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/Toast.hpp"
#include "ui/collection/CollectionCardItem.hpp"
#include "ui/collection/FilterPopup.hpp"
#include "ui/collection/RecyclingGrid.hpp"

namespace Tavolin::UI {

using Services::GameServices;

// --- Life cycle ---

void AlbumView::Awake() {
    // The grid calls back for each cell it wants filled. This and the widget subscriptions are
    // made once, while those to the language are renewed at each enable.
    if (grid) grid->Setup([this](Engine::RectTransform* cell, int index) { BindItem(cell, index); });
    if (searchInput)
        _widgets += searchInput->ValueChanged().Subscribe([this](const std::string& text) { OnSearchChanged(text); });
    if (filterButton) _widgets += filterButton->Clicked().Subscribe([this] { OpenFilter(); });
    if (sellDuplicatesButton) _widgets += sellDuplicatesButton->Clicked().Subscribe([this] { SellDuplicates(); });
}

void AlbumView::OnEnable() {
    // Without services there is nothing to list or subscribe to, so the album stays as it is until
    // it is next enabled.
    if (!GameServices::IsInitialized()) return;
    // Kept while hidden too, so that a change behind the album's back marks it dirty.
    if (!_collectionChanged.IsActive())
        if (auto* collection = GameServices::Collection())
            _collectionChanged = collection->CollectionChanged().Subscribe([this] { OnCollectionChanged(); });
    // Dropped again in OnDisable; a language changed while the album was hidden is picked up by
    // the rebuild that follows.
    _languageChanged = Loc::LanguageChanged().Subscribe([this] { Rebuild(false); });
    // The list is rebuilt at every enable; the flag only decides the scroll. If the collection
    // changed while the album was hidden the list starts from the top, otherwise it keeps its
    // place.
    Rebuild(_dirty);
    RefreshDuplicates();
}

void AlbumView::OnDisable() {
    if (GameServices::IsInitialized()) _languageChanged.Reset();
}

// --- The list ---

void AlbumView::Rebuild(bool resetScroll) {
    _dirty = false;
    ++_rebuilds;
    const Data::CardDatabase* catalogue = GameServices::Cards();
    // The list holds pointers to card definitions, not copies, so they must outlive it. Without a
    // catalogue it is empty.
    _visible = catalogue ? _filter.Apply(std::span<const Data::CardDefinition>(catalogue->cards), GameServices::Collection())
                         : std::vector<const Data::CardDefinition*>{};
    // Comes after _visible is replaced, because BindItem looks its indices up in that list when
    // the grid fills cells.
    if (grid) grid->SetCount(static_cast<int>(_visible.size()), resetScroll);
    if (countLabel)
        countLabel->text = Data::InvariantText::ToUpper(Loc::Get(_filter.IsEmpty() ? "album.all" : "album.found")) + " (" +
                           std::to_string(_visible.size()) + ")";
    if (filterLabel)
        filterLabel->text =
            _filter.ActiveCount() > 0 ? Loc::Format("album.filter_count", _filter.ActiveCount()) : Loc::Get("album.filter_none");
    if (emptyHint) emptyHint->SetActive(_visible.empty());
}

// Kept apart from Rebuild because the filter and the search have no say here: the count covers the
// whole collection, as does the sale. At zero the button is disabled.
void AlbumView::RefreshDuplicates() {
    auto* collection = GameServices::Collection();
    const int duplicates = collection ? collection->DuplicateCount() : 0;
    if (duplicatesLabel) duplicatesLabel->text = Loc::Format("album.duplicates", duplicates);
    if (sellDuplicatesButton) sellDuplicatesButton->SetInteractable(duplicates > 0);
}

void AlbumView::OnCollectionChanged() {
    // Set before the check: a visible album rebuilds at once, which clears the flag, and keeps its
    // scroll, so a sale doesn't throw the player back to the top. In a hidden one the flag waits
    // for OnEnable.
    _dirty = true;
    if (IsActiveAndEnabled()) Rebuild(false);
    RefreshDuplicates();
}

void AlbumView::OnSearchChanged(const std::string& text) {
    _filter.search = text;
    // Another search gives another list, where the old scroll position means nothing, so it goes
    // back to the top.
    Rebuild(true);
}

void AlbumView::OpenFilter() {
    FilterPopup* popup = Popups::Filter();
    if (!popup) return;
    // The popup answers later, when the album may already be gone; the callback looks it up
    // through the weak reference and does nothing if it is.
    Engine::WeakRef<AlbumView> self(this);
    popup->Show(_filter, [self](CollectionFilter chosen) {
        AlbumView* album = self.Get();
        if (!album) return;
        // The search belongs to the field, whatever the popup's copy carried.
        chosen.search = album->_filter.search;
        album->_filter = std::move(chosen);
        album->Rebuild(true);
    }, true);
}

void AlbumView::BindItem(Engine::RectTransform* cell, int index) {
    auto* item = cell->GetGameObject()->GetComponent<CollectionCardItem>();
    // An index outside the present list leaves the cell as it was.
    if (!item || index < 0 || index >= static_cast<int>(_visible.size())) return;
    const Data::CardDefinition& card = *_visible[static_cast<size_t>(index)];
    auto* collection = GameServices::Collection();
    // Cells are reused for other cards while scrolling, so the index is stored anew at each bind;
    // OnItemClicked reads it back to tell which card was tapped.
    item->SetIndex(index);
    item->Bind(card, collection ? collection->GetCount(card.id) : 0, [this](CollectionCardItem& tapped) { OnItemClicked(tapped); },
               true);
}

void AlbumView::OnItemClicked(CollectionCardItem& item) {
    // The whole filtered list goes along with the index, since the index only has meaning within
    // that list.
    if (INavigation* navigation = INavigation::Current()) navigation->ShowCard(_visible, item.Index());
}

// --- Selling ---

void AlbumView::SellDuplicates() {
    auto* collection = GameServices::Collection();
    const int duplicates = collection ? collection->DuplicateCount() : 0;
    // Checked here as well, although the button is disabled at zero. A missing collection also
    // counts as zero and leaves here, so the pointer is not null when the popup's text is built
    // below.
    if (duplicates == 0) {
        Popups::ShowError("error.nothing_to_sell");
        return;
    }
    ConfirmPopup* confirm = Popups::Confirm();
    if (!confirm) return;
    confirm->Show({.titleText = Loc::Get("album.sell_title"),
                   .bodyText = Loc::Format("album.sell_body", duplicates, collection->DuplicatesSellValue()),
                   .onConfirm =
                       [] {
                           // The service is fetched again because the answer comes later. Neither
                           // callback captures anything, so the sale and its message don't depend
                           // on the album still existing.
                           auto* service = GameServices::Collection();
                           if (!service) return;
                           // Only the outcome is reported here; the list and the duplicates count
                           // are left to OnCollectionChanged.
                           service->SellAllDuplicatesAsync().Then([](const Services::OperationResultOf<int>& result) {
                               if (!result.Success()) {
                                   Popups::ShowError(result.ErrorKey());
                                   return;
                               }
                               Audio::AudioManager::Play(Data::Sfx::Sell);
                               // Uses the value the sale returned, not the estimate shown in the
                               // popup, and reads it only after success has been checked.
                               Toast::Show(Loc::Format("album.sold", result.Value()));
                           });
                       },
                   .confirmText = Loc::Get("album.sell_confirm")});
}

}  // namespace Tavolin::UI
