// Card view: binding a card, its art's one acquisition at a time, the texts, the category
// offsets and the stacking of the stat plates.
#include "ui/cards/CardView.hpp"

#include "battle/BattleRules.hpp"
#include "data/GameConfig.hpp"
#include "data/InvariantText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "localization/TextFix.hpp"
#include "ui/cards/CardConfig.hpp"
#include "ui/cards/CardStatPlate.hpp"

namespace Tavolin::UI {

using Engine::Vec2;

namespace {
// Binds one card definition to the widgets of a card frame. SetCard remembers the pointer, turns
// the front up, requests the art and fills the texts, and the text pass ends by stacking the stat
// plates. The art may arrive later through a callback, and a non-empty _artPath is the mark that
// an acquisition is held and must be released once. The definition is not owned, so it has to
// outlive its stay in the view. Language changes reach the texts while the view is enabled.
std::string UpperFixed(const std::string& text) { return TextFix::NoYo(Data::InvariantText::ToUpper(text)); }

void SetText(Engine::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

// Moves the rect sideways and keeps its height.
void SetX(Engine::RectTransform* rect, float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); }
}  // namespace

CardView::~CardView() {
    // A view destroyed before it ever woke gets no OnDestroy; its acquisition still ends once.
    if (!_artPath.empty()) CardArtCache::Release(_artPath, _artCallback);
}

void CardView::OnEnable() { _languageChanged = Loc::LanguageChanged().Subscribe([this] { RefreshTexts(); }); }

void CardView::OnDisable() { _languageChanged.Reset(); }

void CardView::OnDestroy() { ReleaseArt(); }

// --- Binding ---

void CardView::SetCard(const Data::CardDefinition* card) {
    // Null gets past this test even when nothing is shown, so SetCard(nullptr) still turns the
    // front up and drops the art. After Clear the same card binds again in full, because _card is
    // null by then.
    if (card && card == _card) return;
    _card = card;
    ShowBack(false);
    LoadArt(card ? card->artPath : std::string());
    RefreshTexts();
}

void CardView::Clear() {
    _card = nullptr;
    ReleaseArt();
}

void CardView::ShowBack(bool showBack) {
    if (front) front->SetActive(!showBack);
    if (back) back->SetActive(showBack);
}

void CardView::SetOverlayVisible(bool visible) {
    _overlayVisible = visible;
    if (!overlay) return;
    // Hiding goes through alpha, so the overlay's objects stay active and their texts keep being
    // updated.
    overlay->alpha = visible ? 1.f : 0.f;
    overlay->blocksRaycasts = false;
}

// --- Art ---

void CardView::LoadArt(const std::string& path) {
    Engine::RawImage* image = art.Get();
    // The same path is skipped only once a texture is in place; while it is still missing, the
    // view releases its request and asks again.
    if (path == _artPath && image && image->texture) return;
    // Must come before _artPath is overwritten, because the release needs the old path together
    // with the callback it was acquired with.
    ReleaseArt();
    _artPath = path;
    // Done before Acquire, so that a texture delivered during that call is not wiped by the
    // placeholder.
    if (image) {
        image->texture = nullptr;
        image->color = ArtPlaceholder;
    }
    if (path.empty()) return;
    // The cache may call back after the view is gone; the weak reference tells.
    _artCallback = ArtCallback([view = Engine::WeakRef<CardView>(this)](const std::shared_ptr<const Engine::Texture>& t) {
        if (CardView* live = view.Get()) live->OnArtLoaded(t);
    });
    // The callback is kept in the view because Release takes the same path and callback pair.
    CardArtCache::Acquire(path, _artCallback);
}

void CardView::ReleaseArt() {
    // An empty path makes repeated calls harmless: OnDestroy releases here, and the destructor
    // then finds nothing left to release.
    if (_artPath.empty()) return;
    CardArtCache::Release(_artPath, _artCallback);
    _artPath.clear();
    _artCallback = nullptr;
    if (Engine::RawImage* image = art.Get()) image->texture = nullptr;
}

void CardView::OnArtLoaded(const std::shared_ptr<const Engine::Texture>& texture) {
    Engine::RawImage* image = art.Get();
    if (!image) return;
    image->texture = texture;
    image->color = Engine::Color::White();
    // Without a texture there is no size to crop by, so uvRect keeps its value.
    if (!texture) return;
    image->uvRect = CoverUv(texture->Width(), texture->Height());
}

Engine::Rect CardView::CoverUv(int textureWidth, int textureHeight) {
    if (textureWidth <= 0 || textureHeight <= 0) return {0, 0, 1, 1};
    const float r = static_cast<float>(textureWidth) / static_cast<float>(textureHeight);
    // The card's aspect is 620 / 880, about 0.705. A square texture (r = 1) is wider, so it shows
    // 0.705 of its width starting at 0.148. A 500 × 1000 one (r = 0.5) shows its full width and
    // 0.71 of its height starting at 0.145.
    const float a = Width / Height;
    if (r > a) return {(1 - a / r) * 0.5f, 0, a / r, 1};
    return {0, (1 - r / a) * 0.5f, 1, r / a};
}

// --- Texts ---

void CardView::RefreshTexts() {
    // With no card the texts and plates keep what they last showed.
    if (!_card) return;
    const Data::CardDefinition& card = *_card;
    const Data::GameLanguage lang = Loc::Language();

    SetText(title, UpperFixed(card.title.Get(lang)));
    if (subtitle) {
        const std::string& text = card.subtitle.Get(lang);
        subtitle->GetGameObject()->SetActive(!text.empty());
        subtitle->text = text.empty() ? std::string() : UpperFixed(text);
    }
    SetText(categoryLabel, TextFix::NoYo(card.categoryLabel.Get(lang)));
    SetText(number, card.ShortNumber());
    SetText(description, TextFix::NoYo(card.description.Get(lang)));
    SetText(seriesNumber, card.numberInSeries);

    // Without a config the icon, its offset, the rarity and the series name stay as they were; the
    // rest of the card is still filled.
    if (const auto config = CardConfig::Current()) {
        if (categoryIcon) {
            categoryIcon->sprite = config->GetCategoryIcon(card.category);
            categoryIcon->SetEnabled(categoryIcon->sprite != nullptr);
        }
        ApplyCategoryOffset(config->GetCategoryOffset(card.category));
        SetText(rarityLabel, config->rarity ? config->rarity->Get(card.rarity).shortName.Get(lang) : std::string());
        SetText(seriesLabel, config->cards ? UpperFixed(config->cards->GetSeriesName(card.seriesId, lang)) : std::string());
    }
    LayoutStats();
}

void CardView::ApplyCategoryOffset(float offset) {
    Engine::RectTransform* icon = categoryIcon ? categoryIcon->Transform() : nullptr;
    Engine::RectTransform* label = categoryLabel ? categoryLabel->Transform() : nullptr;
    // The authored x is read once, before the first shift, and each offset counts from it. From
    // 26, an offset of 10 gives 36 and a later offset of 4 gives 30, not 40.
    if (icon && !_iconBaseX) _iconBaseX = icon->AnchoredPosition().x;
    if (label && !_labelBaseX) _labelBaseX = label->AnchoredPosition().x;
    if (icon) SetX(icon, *_iconBaseX + offset);
    if (label) SetX(label, *_labelBaseX + offset);
}

// --- Stats ---

void CardView::LayoutStats() {
    // A line shows when it scores: a plain number above 0, or a fixed "=N" line, which the
    // battle counts as N; effect lines and zeros stay hidden.
    const auto worth = [this](const CardStatPlate& plate) {
        return _card ? BattleRules::StatValue(*_card, static_cast<int>(plate.Stat())) : 0;
    };
    // The count has to be complete before any plate is placed, because the first shown plate goes
    // to the top and its height depends on how many follow.
    int shown = 0;
    for (CardStatPlate* plate : statPlates) {
        if (!plate) continue;
        const int value = worth(*plate);
        plate->GetGameObject()->SetActive(value > 0);
        if (value <= 0) continue;
        plate->Set(value);
        ++shown;
    }
    const float step = statHeight + statSpacing;
    int index = 0;
    for (CardStatPlate* plate : statPlates) {
        // Relies on the active flags set by the first loop. It reads the plate's own flag, so an
        // inactive parent does not matter.
        if (!plate || !plate->GetGameObject()->ActiveSelf()) continue;
        Engine::RectTransform* rect = plate->Rect();
        // With the default step of 58 + 6 = 64 and three plates shown, they land at 148 + 128 =
        // 276, then 212, then 148. Hidden plates leave no gap.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, statsBottomY + step * static_cast<float>(shown - 1 - index)});
        ++index;
    }
}

// --- Inspection ---

std::vector<const Engine::Text*> CardView::OverflowingLabels() const {
    std::vector<const Engine::Text*> overflowing;
    for (const Engine::Text* label : GetGameObject()->GetComponentsInChildren<Engine::Text>())
        if (label->Overflows()) overflowing.push_back(label);
    return overflowing;
}

}  // namespace Tavolin::UI
