// Which cosmetics are on offer, page by page, and what a tap on one of them does.
#include "ui/profile/CosmeticPicker.hpp"

#include <algorithm>

#include "audio/AudioManager.hpp"
#include "data/GameConfig.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/profile/CosmeticItem.hpp"

namespace Tavolin::UI {

using namespace Engine;
using Data::CosmeticKind;
using Services::GameServices;

// Offers the cosmetics of one kind page by page and keeps track of the chosen one. Init filters
// the entries, settles the selection and opens its page; SetPage binds the entries of that page to
// a reused set of cells; a tap either moves the selection or is reported as locked. PageCount
// rounds up, so 17 entries at 8 a page give (17 + 7) / 8 = 3, and an empty list still has one
// page, which keeps the clamp in SetPage valid.
int CosmeticPicker::PageCount() const {
    const int size = std::max(1, pageSize);
    const int count = static_cast<int>(_entries.size());
    return std::max(1, (count + size - 1) / size);
}

// Reached from both Awake and Init, whichever runs first; the flag stops a second subscription,
// which would turn two pages per tap. An arrow has to be assigned before the first call, as later
// calls do nothing.
void CosmeticPicker::EnsureInit() {
    if (_initialized) return;
    _initialized = true;
    if (prevPage) _subscriptions += prevPage->Clicked().Subscribe([this] { SetPage(_page - 1); });
    if (nextPage) _subscriptions += nextPage->Clicked().Subscribe([this] { SetPage(_page + 1); });
}

bool CosmeticPicker::IsUnlocked(const Data::CosmeticEntry& entry) const {
    // Without a cosmetics service there is nothing to earn: everything counts as free.
    auto* cosmetics = GameServices::Cosmetics();
    return !cosmetics || cosmetics->IsUnlocked(entry.kind, entry.id);
}

void CosmeticPicker::Init(CosmeticKind kind, const std::string& selectedId, bool showLocked) {
    EnsureInit();
    _kind = kind;
    _entries.clear();
    const Data::GameConfig* config = GameServices::Config();
    if (config && config->avatars) {
        for (Data::CosmeticEntry& entry : config->avatars->GetEntries(kind)) {
            // A locked entry needs showLocked to be listed, and one marked hiddenWhileLocked is
            // left out even then.
            if (!IsUnlocked(entry) && (!showLocked || entry.hiddenWhileLocked)) continue;
            _entries.push_back(std::move(entry));
        }
    }

    auto selected = std::find_if(_entries.begin(), _entries.end(),
                                 [&](const Data::CosmeticEntry& e) { return !selectedId.empty() && e.id == selectedId; });
    // Also reached when the wanted entry was filtered out above. If nothing is unlocked either,
    // the selection is empty and the first page opens.
    if (selected == _entries.end())
        selected = std::find_if(_entries.begin(), _entries.end(), [&](const Data::CosmeticEntry& e) { return IsUnlocked(e); });
    _selectedId = selected == _entries.end() ? std::string() : selected->id;
    if (emptyLabel) emptyLabel->GetGameObject()->SetActive(_entries.empty());

    if (grid)
        if (auto* layout = grid->GetComponent<GridLayoutGroup>())
            layout->SetCellSize(kind == CosmeticKind::Title || kind == CosmeticKind::UserbarBackground ? wideCellSize : cellSize);

    const int index = selected == _entries.end() ? 0 : static_cast<int>(selected - _entries.begin());
    // Integer division finds the page: entry 10 at 8 a page is on page 1, the second one.
    SetPage(index / std::max(1, pageSize));
}

void CosmeticPicker::SetPage(int page) {
    // The clamp lets the arrows ask for _page - 1 or _page + 1 without checking the ends.
    _page = std::clamp(page, 0, PageCount() - 1);
    const size_t size = static_cast<size_t>(std::max(1, pageSize));
    // Cells are made on first need and then kept, so turning a page only binds them again. A
    // template that returns null ends the loop, which otherwise could not finish.
    while (_items.size() < size && grid && itemTemplate) {
        CosmeticItem* item = itemTemplate(grid);
        if (!item) break;
        item->GetGameObject()->SetName("Cell" + std::to_string(_items.size()));
        _subscriptions += item->Clicked().Subscribe([this](CosmeticItem& clicked) { OnItemClicked(clicked); });
        _items.push_back(item);
    }
    for (size_t i = 0; i < _items.size(); ++i) {
        // On page 2 with 8 a page the first cell takes entry 16; with 17 entries that is the last
        // one, and the other seven cells are hidden.
        const size_t index = static_cast<size_t>(_page) * size + i;
        const bool shown = index < _entries.size();
        _items[i]->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        const Data::CosmeticEntry& entry = _entries[index];
        _items[i]->Bind(entry, entry.id == _selectedId, !IsUnlocked(entry));
    }
    const bool paged = PageCount() > 1;
    if (prevPage) {
        prevPage->GetGameObject()->SetActive(paged);
        prevPage->SetInteractable(_page > 0);
    }
    if (nextPage) {
        nextPage->GetGameObject()->SetActive(paged);
        nextPage->SetInteractable(_page < PageCount() - 1);
    }
    if (pageLabel) {
        pageLabel->GetGameObject()->SetActive(paged);
        pageLabel->text = Loc::FormatText("{0} / {1}", {int64_t{_page + 1}, int64_t{PageCount()}});
    }
}

// A locked tap leaves the selection as it was and only raises LockedClicked. Otherwise the id and
// the cells are updated before SelectionChanged is raised, so a listener already finds the new
// choice in SelectedId(). Tapping the chosen cell again raises it again.
void CosmeticPicker::OnItemClicked(CosmeticItem& item) {
    if (item.Locked()) {
        Audio::AudioManager::Play(Data::Sfx::Error);
        _lockedClicked.Raise(item.Entry());
        return;
    }
    _selectedId = item.Entry().id;
    for (CosmeticItem* other : _items) other->SetSelected(other->Entry().id == _selectedId);
    _selectionChanged.Raise(item.Entry());
}

}  // namespace Tavolin::UI
