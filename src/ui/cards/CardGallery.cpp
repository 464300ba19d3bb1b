// Card gallery: builds a cell per card once, binds only the rows near the viewport (so only
// their art is held), and drives the stage card.
#include "ui/cards/CardGallery.hpp"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/cards/CardRotator.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/cards/RarityGlow.hpp"

namespace Tavolin::UI {

// Shows the whole catalogue as a grid while only the cells near the viewport hold a card. Start
// makes one cell per card in catalogue order, so _cards, _cells and _bound share an index.
// LateUpdate works out the visible rows again each frame, and Bind changes just the cells that
// crossed the edge. A tapped cell leads to Select, which fills the stage. Cell taps are subscribed
// once in Start, while the other subscriptions come and go with OnEnable and OnDisable.
void CardGallery::Start() {
    // _cards keeps addresses into the catalogue's own list, so that list must not be rebuilt or
    // moved while the gallery exists.
    if (const Data::CardDatabase* catalogue = Services::GameServices::Cards())
        for (const Data::CardDefinition& card : catalogue->cards) _cards.push_back(&card);
    if (grid && cellTemplate) {
        for (size_t i = 0; i < _cards.size(); ++i) {
            CardGalleryCell cell = cellTemplate(grid->GetGameObject());
            cell.root->SetName("GalleryCard." + _cards[i]->id);
            if (cell.button) _cellTaps += cell.button->Clicked().Subscribe([this, i] { Select(static_cast<int>(i)); });
            // Matches the false that _bound starts with. Bind skips a cell whose state is
            // unchanged, so one left active here would stay active without a card until it had
            // been scrolled in and out.
            cell.view->GetGameObject()->SetActive(false);
            _cells.push_back(cell);
        }
    }
    // Must come before the first BindVisibleCells, because Bind indexes _bound for each cell.
    _bound.assign(_cells.size(), false);
    BindVisibleCells();
    if (!_cards.empty()) Select(0);
}

void CardGallery::OnEnable() {
    if (stageButton)
        _subscriptions += stageButton->Clicked().Subscribe([this] {
            if (stageCard) stageCard->SetOverlayVisible(!stageCard->OverlayVisible());
        });
    if (languageButton)
        _subscriptions += languageButton->Clicked().Subscribe([] {
            const bool russian = Loc::Language() == Data::GameLanguage::Russian;
            Loc::SetLanguage(russian ? Data::GameLanguage::English : Data::GameLanguage::Russian);
        });
    _subscriptions += Loc::LanguageChanged().Subscribe([this] { ShowLanguage(); });
    // The language may have changed while the gallery was disabled and not subscribed, so the
    // label is refreshed here as well.
    ShowLanguage();
}

void CardGallery::OnDisable() { _subscriptions.Clear(); }

void CardGallery::LateUpdate() { BindVisibleCells(); }

void CardGallery::BindVisibleCells() {
    if (!grid || _cells.empty()) return;
    // Rows are worked out from the grid's numbers, not from laid-out rects, so the first frame
    // (before any layout) binds the right ones too. One row either side stays bound.
    const Engine::RectTransform* view = scroll ? scroll->ViewRect() : grid->ParentRect();
    const float viewHeight = view ? view->Size().y : 0;
    const float scrolled = grid->AnchoredPosition().y;  // content moves up as the list scrolls down
    const float rowHeight = cellSize.y + spacing.y;
    const int perRow = std::max(1, columns);
    // With the default sizes a row is 450 high. Scrolled by 1000 in a view 1000 high, firstRow is
    // 976 / 450 = 2, less 1 = 1, and lastRow is 1976 / 450 = 4, plus 1 = 5, so cells 3 to 17 are
    // bound. At the top, -24 / 450 truncates to 0 and firstRow is -1, which matches no extra row.
    const int firstRow = static_cast<int>((scrolled - paddingTop) / rowHeight) - 1;
    const int lastRow = static_cast<int>((scrolled - paddingTop + viewHeight) / rowHeight) + 1;
    for (size_t i = 0; i < _cells.size(); ++i) {
        const int row = static_cast<int>(i) / perRow;
        Bind(i, row >= firstRow && row <= lastRow);
    }
}

void CardGallery::Bind(size_t index, bool bound) {
    // Called for every cell on every frame; this return keeps SetCard and Clear to the frames
    // where a cell's state changes.
    if (_bound[index] == bound) return;
    _bound[index] = bound;
    const CardGalleryCell& cell = _cells[index];
    if (bound) {
        cell.view->GetGameObject()->SetActive(true);
        cell.view->SetCard(_cards[index]);
        if (cell.glow) cell.glow->SetRarity(_cards[index]->rarity);
    } else {
        cell.view->Clear();
        if (cell.glow) cell.glow->Hide();
        cell.view->GetGameObject()->SetActive(false);
    }
}

void CardGallery::Select(int index) {
    // An index out of range leaves the current selection and stage as they are.
    if (index < 0 || index >= static_cast<int>(_cards.size())) return;
    _selected = index;
    const Data::CardDefinition* card = _cards[static_cast<size_t>(index)];
    if (stageRotator) stageRotator->ResetRotation();
    if (stageCard) stageCard->SetCard(card);
    if (stageGlow) stageGlow->SetRarity(card->rarity);
    if (caption) caption->text = card->id + "  ·  " + std::to_string(index + 1) + " / " + std::to_string(_cards.size());
}

void CardGallery::ShowLanguage() {
    // Named by the language a tap switches to.
    if (languageLabel) languageLabel->text = Loc::Language() == Data::GameLanguage::Russian ? "EN" : "RU";
}

}  // namespace Tavolin::UI
