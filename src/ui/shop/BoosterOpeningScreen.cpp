// The opening: one routine from the service's answer through the pack's breathing, shake and
// flash to the first card; then the reveal's paging, grid, sale and next booster.
#include "ui/shop/BoosterOpeningScreen.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "audio/AudioManager.hpp"
#include "data/GameConfig.hpp"
#include "data/InvariantText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/Toast.hpp"
#include "ui/cards/CardArtCache.hpp"
#include "ui/cards/CardRotator.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/cards/RarityGlow.hpp"
#include "ui/collection/CollectionCardItem.hpp"

namespace Tavolin::UI {

using namespace Engine;
using Audio::AudioManager;
using Data::InvariantText::ToUpper;
using Services::GameServices;

namespace {

// The null check lets the layout leave out any object or widget: showing or hiding a field that
// was never set does nothing.
void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the widget's whole game object, so its children come and go with it, not just the
// component.
void Show(Behaviour* widget, bool shown) {
    if (widget) widget->GetGameObject()->SetActive(shown);
}

// The configuration's own shared pointer to this booster, so that the backend's identity checks
// (is this the welcome booster?) see the asset itself. Every booster a player can open is held
// by the configuration for the whole launch, so a booster found nowhere is safe to refer to
// without owning it.
Data::AssetPtr<Data::BoosterDefinition> SharedBooster(const Data::BoosterDefinition& booster) {
    // The match is by address, not by id: a copy of a booster with the same id is not found here
    // and falls through to the last line.
    if (const Data::GameConfig* config = GameServices::Config()) {
        if (config->welcomeBooster.get() == &booster) return config->welcomeBooster;
        if (config->shop)
            for (const Data::ShopSection& section : config->shop->sections)
                for (const auto& listed : section.boosters)
                    if (listed.get() == &booster) return listed;
    }
    // The owner handed over is empty, so the result carries the address alone and holds no share
    // in the booster's lifetime.
    return Data::AssetPtr<Data::BoosterDefinition>(std::shared_ptr<const void>(), &booster);
}

}  // namespace

// --- Life cycle ---

void BoosterOpeningScreen::Awake() {
    // A tap only raises a flag. OpenRoutine polls it while the pack breathes and clears it just
    // before that, so taps at other times start nothing.
    if (packButton) _buttons += packButton->Clicked().Subscribe([this] { _packTapped = true; });
    if (prevButton) _buttons += prevButton->Clicked().Subscribe([this] { ShowSingle(_index - 1, true); });
    if (nextButton) _buttons += nextButton->Clicked().Subscribe([this] { ShowSingle(_index + 1, true); });
    if (toggleOverlayButton) _buttons += toggleOverlayButton->Clicked().Subscribe([this] { ToggleOverlay(); });
    if (showAllButton) _buttons += showAllButton->Clicked().Subscribe([this] { ToggleAll(); });
    if (sellButton) _buttons += sellButton->Clicked().Subscribe([this] { SellDuplicates(); });
    if (nextBoosterButton)
        _buttons += nextBoosterButton->Clicked().Subscribe([this] {
            // From the request to the service until the first card stands, _busy is set; a press
            // in that time must not restart the routine and send a second request.
            if (!_busy) StartOpening();
        });
    if (doneButton) _buttons += doneButton->Clicked().Subscribe([this] { Close(); });
}

void BoosterOpeningScreen::OnEnable() {
    _languageChanged = Loc::LanguageChanged().Subscribe([this] { OnLanguageChanged(); });
}

void BoosterOpeningScreen::OnDisable() {
    // The subscription lasts only while the screen is enabled. Changes missed in between do no
    // harm, because each successful opening sets its texts in the language of the moment.
    _languageChanged.Reset();
    // The screen may be disabled without passing through Close, and the layers beneath would then
    // stay transparent.
    SetCovering(false);
}

void BoosterOpeningScreen::LateUpdate() {
    // Only once the fade-in is over: until then the menu shows through.
    SetCovering(!_closing && Group()->alpha >= 1);
}

void BoosterOpeningScreen::SetCovering(bool covering) {
    // Only a change gets past this line, which keeps the call from LateUpdate cheap. As _covering
    // starts false, no group is made before the screen first covers the menu.
    if (covering == _covering) return;
    _covering = covering;
    // The groups are made once, at the first change, so covers must be filled by then. Once the
    // list holds a group it is not scanned again, and layers added later are not picked up.
    if (_coverGroups.empty())
        for (GameObject* layer : covers)
            // A layer with a group of its own keeps it untouched (and is drawn).
            if (layer && !layer->GetComponent<CanvasGroup>()) _coverGroups.push_back(layer->AddComponent<CanvasGroup>());
    // A transparent group is skipped whole by the renderer and still passes taps on (to this screen).
    for (CanvasGroup* group : _coverGroups) group->alpha = covering ? 0.f : 1.f;
}

// --- Opening and closing ---

void BoosterOpeningScreen::Open(const Data::BoosterDefinition& booster) { Open(SharedBooster(booster)); }

void BoosterOpeningScreen::Open(BoosterPtr booster) {
    // One opening at a time: a second request while one runs would open a booster unseen.
    if (_busy || !booster) return;
    _booster = std::move(booster);
    _closing = false;
    PopupBase::Open();
    StartOpening();
}

void BoosterOpeningScreen::Close() {
    _closing = true;
    SetCovering(false);
    // Stopping the routines can cut the opening off at any wait, so what it would have put right
    // at its end is done by hand below: the handles are emptied, _busy is cleared (or Open would
    // refuse every later booster), the flash is hidden and the preloaded art let go.
    StopAllRoutines();
    _opening = {};
    _popIn = {};
    _busy = false;
    if (cardView) cardView->SetOverlayVisible(true);
    Show(flash, false);
    ReleasePreloadedArt();
    PopupBase::Close();
}

void BoosterOpeningScreen::StartOpening() {
    StopRoutine(_opening);
    _opening = StartRoutine(OpenRoutine());
}

Routine BoosterOpeningScreen::OpenRoutine() {
    _busy = true;
    auto* boosters = GameServices::Boosters();
    if (!boosters) {
        _busy = false;
        Close();
        co_return;
    }
    // The answer is polled once a frame. Nothing of the previous booster is touched until it
    // succeeds, so when the next one is asked for, the old reveal stays in view meanwhile.
    auto task = boosters->OpenAsync(_booster);
    while (!task.IsCompleted()) co_await NextFrame();
    if (!task.Result().Success()) {
        _busy = false;
        Popups::ShowError(task.Result().ErrorKey());
        Close();  // stops this routine as soon as it returns
        co_return;
    }

    _result = task.Result().Value();
    // Raised together with the new result, so a sale confirmation still open from the booster
    // before no longer matches and is dropped in SellDuplicates.
    ++_openings;
    _cards.clear();
    // Null cards are kept too: _cards must run parallel to the result's cards, because the new or
    // duplicate mark is looked up by the same index.
    for (const Services::OpenedCard& opened : _result->cards) _cards.push_back(opened.card);
    _sold = false;
    _index = 0;
    if (cardView) cardView->SetOverlayVisible(true);
    PreloadArt();
    if (titleLabel) titleLabel->text = ToUpper(_booster->displayName.Get(Loc::Language()));
    Show(packStage, true);
    Show(revealStage, false);
    if (packImage) {
        packImage->sprite = _booster->packSprite;
        Show(packImage, true);
    }
    if (packRect) {
        // The shake leaves the pack swollen and tilted, so a second opening has to start from the
        // rest pose.
        packRect->SetLocalScale(1);
        packRect->SetLocalEulerAngles({0, 0, 0});
    }
    if (packHint) {
        packHint->text = Loc::Get("opening.tap_to_open");
        packHint->color.a = 1;
    }
    // Cleared last, once the sealed pack is set up, so a tap made while the service was still
    // answering does not tear it open unseen.
    _packTapped = false;

    // The sealed pack breathes slowly until it is tapped.
    for (float i = 0; !_packTapped; i += Time::UnscaledDeltaTime()) {
        // The scale swings between 0.97 and 1.03, one breath taking 2π/3, about 2.1 seconds.
        // Unscaled time keeps it going whatever the game's time scale is.
        if (packRect) packRect->SetLocalScale(1 + 0.03f * std::sin(3 * i));
        co_await NextFrame();
    }

    AudioManager::Play(Data::Sfx::PackOpen);
    _tappedAt = Time::RealtimeSinceStartup();
    // A shake of growing strength while the pack swells to 1.15; the hint has said its piece.
    for (float t = 0; t < ShakeSeconds; t += Time::UnscaledDeltaTime()) {
        const float a = t / ShakeSeconds;
        if (packRect) {
            // The growth factor a runs from 0 towards 1. Halfway, at 0.275 s, it is 0.5: the tilt
            // swings up to 3 degrees either way and the scale is 1.075. Near the end the swing
            // reaches almost 6 degrees.
            packRect->SetLocalEulerAngles({0, 0, a * 6 * std::sin(60 * t)});
            packRect->SetLocalScale(1 + 0.15f * a);
        }
        if (packHint) packHint->color.a = 1 - a;
        co_await NextFrame();
    }

    // Under full white the pack tears away, so the flash fades onto the open stage.
    co_await FlashRoutine([this] { Show(packImage, false); });
    // Waits under the spent flash only if the first picture is still loading, and for
    // ArtWaitSeconds at most; after that the reveal goes on without it.
    if (!FirstArtReady()) {
        const double until = Time::RealtimeSinceStartup() + ArtWaitSeconds;
        co_await WaitUntil([this, until] { return FirstArtReady() || Time::RealtimeSinceStartup() >= until; });
    }

    Show(packStage, false);
    Show(revealStage, true);
    // The grid may still be open from the booster before. It has to be hidden ahead of ShowSingle,
    // whose RefreshTexts reads ShowsAll to choose the caption and to show the overlay button.
    Show(allView, false);
    // A booster may draw no card at all; then there is nothing to page through or to list.
    Show(singleView, !_cards.empty());
    Show(toggleOverlayButton, !_cards.empty());
    Show(showAllButton, !_cards.empty());
    ShowSingle(0, true);
    // With no cards ShowSingle returns at once and refreshes nothing, so the summary and the next
    // booster button depend on this call.
    RefreshFooter();
    _busy = false;
    if (Application::IsDevelopmentBuild() && !_cards.empty()) {
        char line[128];
        std::snprintf(line, sizeof line, "[Opening] первая карта через %.3f с после касания, арт %s",
                      Time::RealtimeSinceStartup() - _tappedAt, FirstArtReady() ? "готов" : "не готов");
        Log::Info(line);
    }
}

// Fades to white, runs atWhite at the peak and fades out again. Without a flash image atWhite
// still runs, at once, so the caller can rely on it for the change of scene.
Routine BoosterOpeningScreen::FlashRoutine(std::function<void()> atWhite) {
    if (!flash) {
        if (atWhite) atWhite();
        co_return;
    }
    Show(flash, true);
    flash->color = Color::White().WithAlpha(0);
    for (float t = 0; t < FlashInSeconds; t += Time::UnscaledDeltaTime()) {
        flash->color.a = t / FlashInSeconds;
        co_await NextFrame();
    }
    // The loop ends short of full white: a last step at 0.11 s gives about 0.92. Alpha is set to 1
    // here so that the change made by atWhite is fully hidden.
    flash->color.a = 1;
    if (atWhite) atWhite();
    for (float t = 0; t < FlashOutSeconds; t += Time::UnscaledDeltaTime()) {
        flash->color.a = 1 - t / FlashOutSeconds;
        co_await NextFrame();
    }
    Show(flash, false);
}

Routine BoosterOpeningScreen::PopIn() {
    // A quadratic ease-out from 0.85 to exactly 1.
    for (float t = 0; t < PopInSeconds; t += Time::UnscaledDeltaTime()) {
        // u is the share of time left. Halfway it is 0.5, so the scale is 0.85 + 0.15 * 0.75 =
        // 0.9625: most of the growth comes early.
        const float u = 1 - t / PopInSeconds;
        if (cardRoot) cardRoot->SetLocalScale(0.85f + 0.15f * Clamp01(1 - u * u));
        co_await NextFrame();
    }
    // The last step of the loop falls short of the end, so the exact size is set here.
    if (cardRoot) cardRoot->SetLocalScale(1);
    _popIn = {};
}

// --- Art ---

void BoosterOpeningScreen::PreloadArt() {
    ReleasePreloadedArt();
    for (const Data::CardDefinition* card : _cards) {
        if (!card || card->artPath.empty()) continue;
        CardArtCache::Acquire(card->artPath);
        // Each Acquire is matched by one recorded path, and a picture drawn twice is recorded
        // twice, so ReleasePreloadedArt gives back exactly as many holds as were taken.
        _preloaded.push_back(card->artPath);
    }
}

void BoosterOpeningScreen::ReleasePreloadedArt() {
    for (const std::string& path : _preloaded) CardArtCache::Release(path);
    _preloaded.clear();
}

bool BoosterOpeningScreen::FirstArtReady() const {
    // No card, a null card or a card without a picture counts as ready; otherwise the reveal would
    // sit out the whole wait for nothing.
    if (_cards.empty() || !_cards.front() || _cards.front()->artPath.empty()) return true;
    const CardArtCache::Entry* entry = CardArtCache::Find(_cards.front()->artPath);
    // A picture that failed to load is as ready as it will ever be.
    return !entry || !entry->loading;
}

// --- Reveal ---

void BoosterOpeningScreen::ShowSingle(int index, bool animate) {
    if (_cards.empty()) return;
    // Any index is accepted: with five cards, 7 becomes 4 and -1 becomes 0. The check for an empty
    // list must come first, since the upper bound would be -1 and std::clamp needs an ordered
    // range.
    _index = std::clamp(index, 0, static_cast<int>(_cards.size()) - 1);
    const Data::CardDefinition* card = _cards[static_cast<size_t>(_index)];
    if (rotator) rotator->ResetRotation();
    if (cardView) cardView->SetCard(card);
    if (glow && card) glow->SetRarity(card->rarity);
    if (prevButton) prevButton->SetInteractable(_index > 0);
    if (nextButton) nextButton->SetInteractable(_index < static_cast<int>(_cards.size()) - 1);
    if (animate) {
        // Paging quickly can start a new pop-in before the last one ends; two at once would both
        // write the card's scale.
        StopRoutine(_popIn);
        _popIn = StartRoutine(PopIn());
        // Strictly above Rare: a card of exactly that rarity still gets the plain flip sound.
        const bool rare = card && card->rarity > Data::CardRarity::Rare;
        AudioManager::Play(rare ? Data::Sfx::RareReveal : Data::Sfx::CardFlip);
    }
    RefreshTexts();
}

// The grid's active state is the only record of the mode, so callers must switch the views before
// they refresh texts.
bool BoosterOpeningScreen::ShowsAll() const { return allView && allView->ActiveSelf(); }

void BoosterOpeningScreen::RefreshTexts() {
    if (!_result || _cards.empty()) return;
    const auto& opened = _result->cards;
    if (counterLabel) counterLabel->text = std::to_string(_index + 1) + " / " + std::to_string(_cards.size());
    Show(badge, true);
    const bool isNew = _index < static_cast<int>(opened.size()) && opened[static_cast<size_t>(_index)].isNew;
    if (badgeLabel) badgeLabel->text = ToUpper(Loc::Get(isNew ? "opening.new" : "opening.duplicate"));
    if (Image* image = badge ? badge->GetComponent<Image>() : nullptr) image->color = isNew ? newColor : duplicateColor;
    const bool overlayShown = !cardView || cardView->OverlayVisible();
    if (toggleOverlayLabel)
        toggleOverlayLabel->text = ToUpper(Loc::Get(overlayShown ? "viewer.hide_overlay" : "viewer.show_overlay"));
    if (showAllLabel) showAllLabel->text = ToUpper(Loc::Get(ShowsAll() ? "opening.one_by_one" : "opening.show_all"));
    Show(toggleOverlayButton, !ShowsAll());
    RefreshFooter();
}

void BoosterOpeningScreen::RefreshFooter() {
    if (!_result) return;
    const int duplicates = _result->DuplicateCount();
    if (summaryLabel)
        summaryLabel->text = Loc::Format("opening.summary", _result->cards.size(), _result->NewCount(), duplicates);
    Show(sellButton, duplicates > 0);
    // After a sale the button stays in sight but disabled, with its caption changed to sold; it is
    // hidden only when the booster brought no duplicates.
    if (sellButton) sellButton->SetInteractable(duplicates > 0 && !_sold);
    if (sellLabel)
        sellLabel->text = ToUpper(_sold ? Loc::Get("opening.sold") : Loc::Format("opening.sell", DuplicateSellValue()));
    auto* boosters = GameServices::Boosters();
    const int left = boosters && _booster ? boosters->GetUnopenedCount(_booster->id) : 0;
    Show(nextBoosterButton, left > 0);
    if (nextBoosterLabel) nextBoosterLabel->text = ToUpper(Loc::Format("opening.next", left));
}

void BoosterOpeningScreen::ToggleOverlay() {
    if (cardView) cardView->SetOverlayVisible(!cardView->OverlayVisible());
    RefreshTexts();
}

void BoosterOpeningScreen::ToggleAll() {
    if (ShowsAll()) {
        Show(allView, false);
        Show(singleView, true);
        // Coming back to the card last viewed is not a new reveal, so it has neither pop-in nor
        // sound.
        ShowSingle(_index, false);
    } else {
        Show(allView, true);
        Show(singleView, false);
        BuildAll();
    }
    RefreshTexts();
}

void BoosterOpeningScreen::BuildAll() {
    if (!allGrid || !allItemTemplate) return;
    // Cells are kept for later boosters; only missing ones are made.
    while (_allItems.size() < _cards.size()) {
        CollectionCardItem* cell = allItemTemplate(allGrid);
        cell->GetGameObject()->SetName("Cell" + std::to_string(_allItems.size()));
        _allItems.push_back(cell);
    }
    // The two branches differ in kind, so this is a temporary copy of the list, kept alive by the
    // reference until the method ends.
    const auto& opened = _result ? _result->cards : std::vector<Services::OpenedCard>{};
    for (size_t i = 0; i < _allItems.size(); ++i) {
        CollectionCardItem* cell = _allItems[i];
        // Spare cells beyond this booster's cards and cells whose card is null are both switched
        // off. After a booster of five, one of three leaves cells 3 and 4 unused.
        const bool used = i < _cards.size() && _cards[i];
        cell->GetGameObject()->SetActive(used);
        if (!used) {
            cell->ClearBinding();  // lets go of the art of an earlier booster
            continue;
        }
        cell->SetIndex(static_cast<int>(i));
        cell->Bind(*_cards[i], 1, [this](CollectionCardItem& tapped) { OnAllItemClicked(tapped); }, false);
        cell->ShowGlow(_cards[i]->rarity);
        const bool isNew = i < opened.size() && opened[i].isNew;
        cell->SetMark(ToUpper(Loc::Get(isNew ? "opening.new" : "opening.duplicate")), isNew ? newColor : duplicateColor);
    }
}

void BoosterOpeningScreen::OnAllItemClicked(CollectionCardItem& cell) {
    // The views are swapped first because ShowSingle ends in RefreshTexts, which would otherwise
    // still find the grid open.
    Show(allView, false);
    Show(singleView, true);
    ShowSingle(cell.Index(), true);
}

void BoosterOpeningScreen::OnLanguageChanged() {
    if (titleLabel && _booster) titleLabel->text = ToUpper(_booster->displayName.Get(Loc::Language()));
    if (packHint && packStage && packStage->ActiveSelf()) packHint->text = Loc::Get("opening.tap_to_open");
    RefreshTexts();
    // The marks in the cells are set as finished text, so an open grid is bound again to get them
    // in the new language.
    if (ShowsAll()) BuildAll();
}

// --- Selling this booster's duplicates ---

int BoosterOpeningScreen::DuplicateSellValue() const {
    if (!_result) return 0;
    const Data::GameConfig* config = GameServices::Config();
    // Without a rarity table each duplicate counts as 1, so three duplicates would show a value of
    // 3.
    const Data::RarityConfig* rarities = config ? config->rarity.get() : nullptr;
    int value = 0;
    for (const Services::OpenedCard& opened : _result->cards)
        if (opened.IsDuplicate() && opened.card) value += rarities ? rarities->GetSellPrice(opened.card->rarity) : 1;
    return value;
}

void BoosterOpeningScreen::SellDuplicates() {
    if (_sold || !_result || _result->DuplicateCount() == 0) return;
    // Only the copies this booster brought: older copies of the same cards stay.
    std::map<std::string, int> counts;
    // Counts copies per card id: two duplicates of one card and one of another give 2 and 1. The
    // map is captured by value below, so it does not change if another booster is opened before
    // the answer.
    for (const Services::OpenedCard& opened : _result->cards)
        if (opened.IsDuplicate() && opened.card) ++counts[opened.card->id];
    ConfirmPopup* confirm = Popups::Confirm();
    if (!confirm) return;
    // The confirmation can outlive this screen, so its callback holds a weak reference and looks
    // the screen up again when it runs.
    WeakRef<BoosterOpeningScreen> self(this);
    const int asked = _openings;
    confirm->Show({.titleText = Loc::Get("opening.sell_title"),
                   .bodyText = Loc::Format("opening.sell_body", _result->DuplicateCount(), DuplicateSellValue()),
                   .onConfirm =
                       [self, counts, asked] {
                           BoosterOpeningScreen* screen = self.Get();
                           auto* collection = GameServices::Collection();
                           // The answer belongs to the booster it was asked about, and counts once.
                           if (!screen || !collection || screen->_sold || screen->_openings != asked)
                               return;
                           collection->SellCopiesAsync(counts).Then([self](const Services::OperationResultOf<int>& result) {
                               if (!result.Success()) {
                                   Popups::ShowError(result.ErrorKey());
                                   return;
                               }
                               AudioManager::Play(Data::Sfx::Sell);
                               Toast::Show(Loc::Format("album.sold", result.Value()));
                               if (BoosterOpeningScreen* live = self.Get()) {
                                   live->_sold = true;
                                   live->RefreshFooter();
                               }
                           });
                       },
                   .confirmText = Loc::Get("album.sell_confirm")});
}

}  // namespace Tavolin::UI
