// Opening a booster over the menu: the sealed pack breathes until tapped, shakes, flashes
// white, and its cards are revealed one by one (or all at once in a grid), each marked new or
// duplicate; the duplicates this booster brought can be sold at once, and the next booster of
// the kind opened. The shop's open button and the welcome popup reach it through the menu.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/AssetRef.hpp"
#include "data/BoosterDefinition.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "services/BoosterOpenResult.hpp"
#include "ui/base/PopupBase.hpp"

namespace Tavolin::Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class CardRotator;
class CardView;
class CollectionCardItem;
class RarityGlow;

class BoosterOpeningScreen : public PopupBase {
public:
    static constexpr float ShakeSeconds = 0.55f;
    static constexpr float FlashInSeconds = 0.12f;
    static constexpr float FlashOutSeconds = 0.35f;
    static constexpr float PopInSeconds = 0.2f;
    // The longest the reveal waits for the first card's picture (it is fetched while the pack
    // breathes, so it is normally there long before).
    static constexpr float ArtWaitSeconds = 0.5f;

    using BoosterPtr = Data::AssetPtr<Data::BoosterDefinition>;
    using CellTemplate = std::function<CollectionCardItem*(Engine::GameObject* parent)>;

    // --- Authored ---
    Engine::Text* titleLabel = nullptr;
    Engine::Image* flash = nullptr;  // optional
    // The pack stage
    Engine::GameObject* packStage = nullptr;
    Engine::RectTransform* packRect = nullptr;
    Engine::Image* packImage = nullptr;
    Engine::Button* packButton = nullptr;
    Engine::Text* packHint = nullptr;
    // The reveal stage, one card at a time
    Engine::GameObject* revealStage = nullptr;
    Engine::GameObject* singleView = nullptr;
    CardView* cardView = nullptr;
    Engine::RectTransform* cardRoot = nullptr;
    CardRotator* rotator = nullptr;
    RarityGlow* glow = nullptr;
    Engine::Button* prevButton = nullptr;
    Engine::Button* nextButton = nullptr;
    Engine::Text* counterLabel = nullptr;
    Engine::GameObject* badge = nullptr;
    Engine::Text* badgeLabel = nullptr;
    Engine::Button* toggleOverlayButton = nullptr;
    Engine::Text* toggleOverlayLabel = nullptr;
    Engine::Button* showAllButton = nullptr;
    Engine::Text* showAllLabel = nullptr;
    // The grid of all cards
    Engine::GameObject* allView = nullptr;
    Engine::GameObject* allGrid = nullptr;
    CellTemplate allItemTemplate;
    // The footer
    Engine::Text* summaryLabel = nullptr;
    Engine::Button* sellButton = nullptr;
    Engine::Text* sellLabel = nullptr;
    Engine::Button* nextBoosterButton = nullptr;
    Engine::Text* nextBoosterLabel = nullptr;
    Engine::Button* doneButton = nullptr;

    Engine::Color newColor{0.1f, 0.75f, 0.25f, 1};
    Engine::Color duplicateColor{0.85f, 0.45f, 0.1f, 1};
    // Layers beneath that the opaque screen hides completely (the menu's background, screens
    // and navigation bar): they are not drawn while it is fully shown. Optional.
    std::vector<Engine::GameObject*> covers;

    // Opens one held booster of this kind. The booster is looked up among the configuration's
    // shared assets, so the backend sees the same asset (the welcome booster counts as such).
    virtual void Open(const Data::BoosterDefinition& booster);
    void Open(BoosterPtr booster);
    void Close() override;

    // --- Reveal ---
    void ShowSingle(int index, bool animate);
    void RefreshTexts();
    void RefreshFooter();
    void ToggleOverlay();
    void ToggleAll();
    void BuildAll();
    // Crystals the duplicates of this booster fetch, by the sell prices of their rarities.
    int DuplicateSellValue() const;
    void SellDuplicates();

    // --- Inspection (tests, tools) ---
    const BoosterPtr& Booster() const { return _booster; }
    const std::optional<Services::BoosterOpenResult>& Result() const { return _result; }
    int Index() const { return _index; }
    bool IsBusy() const { return _busy; }
    bool IsSold() const { return _sold; }
    bool PackTapped() const { return _packTapped; }
    const std::vector<CollectionCardItem*>& AllItems() const { return _allItems; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Engine::Routine OpenRoutine();
    Engine::Routine FlashRoutine(std::function<void()> atWhite);
    Engine::Routine PopIn();
    void StartOpening();
    void OnAllItemClicked(CollectionCardItem& cell);
    void OnLanguageChanged();
    bool ShowsAll() const;
    // Fetches the art of every opened card while the pack waits, and lets it go again.
    void PreloadArt();
    void ReleasePreloadedArt();
    bool FirstArtReady() const;
    // Stops or resumes drawing the covered layers.
    void SetCovering(bool covering);

    BoosterPtr _booster;
    std::optional<Services::BoosterOpenResult> _result;
    std::vector<const Data::CardDefinition*> _cards;
    std::vector<CollectionCardItem*> _allItems;
    std::vector<std::string> _preloaded;
    int _index = 0;
    int _openings = 0;  // successful openings so far: tells a late answer which booster it was about
    bool _sold = false;
    bool _packTapped = false;
    bool _busy = false;
    double _tappedAt = 0;  // real time of the pack tap, for the development log
    bool _closing = false;
    bool _covering = false;
    std::vector<Engine::CanvasGroup*> _coverGroups;  // made for the covered layers, one each
    Engine::RoutineHandle _opening;
    Engine::RoutineHandle _popIn;
    Engine::SubscriptionSet _buttons;
    Engine::Subscription _languageChanged;
};

}  // namespace Tavolin::UI
