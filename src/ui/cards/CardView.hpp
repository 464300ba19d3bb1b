// The widget that draws one card wherever a card is shown: art through the shared art cache,
// the texts in the current language, up to four stat plates, and a back face.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/CardDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "ui/cards/CardArtCache.hpp"

namespace Tavolin::Engine {
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class Texture;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class CardStatPlate;

class CardView final : public Engine::Behaviour {
public:
    // Design size of a card in layout units.
    static constexpr float Width = 620;
    static constexpr float Height = 880;
    // The tint the art window shows while its art is on the way.
    static constexpr Engine::Color ArtPlaceholder{0.15f, 0.15f, 0.15f, 1};

    // --- Authored ---
    // A weak reference: the art delivery checks it, and the widget may go before the view.
    Engine::WeakRef<Engine::RawImage> art;
    Engine::GameObject* front = nullptr;
    Engine::GameObject* back = nullptr;
    Engine::CanvasGroup* overlay = nullptr;
    Engine::Image* categoryIcon = nullptr;
    Engine::Text* categoryLabel = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* subtitle = nullptr;
    Engine::Text* number = nullptr;
    std::vector<CardStatPlate*> statPlates = std::vector<CardStatPlate*>(4);
    float statsBottomY = 148;
    float statHeight = 58;
    float statSpacing = 6;
    Engine::Text* description = nullptr;
    Engine::Text* rarityLabel = nullptr;
    Engine::Text* seriesLabel = nullptr;
    Engine::Text* seriesNumber = nullptr;

    ~CardView() override;

    const Data::CardDefinition* Card() const { return _card; }
    Engine::RectTransform* Rect() const { return Transform(); }
    bool OverlayVisible() const { return _overlayVisible; }
    // The art path the view holds an acquisition of; empty when it holds none.
    const std::string& ArtPath() const { return _artPath; }

    // Shows a card (null: none). The card already shown costs nothing.
    void SetCard(const Data::CardDefinition* card);
    // Forgets the card and lets go of its art; the texts stay as they were.
    void Clear();
    void ShowBack(bool showBack);
    void SetOverlayVisible(bool visible);

    // Acquires the art at `path` from the cache (releasing what was held), with the grey
    // placeholder until it arrives; an empty path only clears.
    void LoadArt(const std::string& path);
    // Ends the view's acquisition, if it holds one.
    void ReleaseArt();
    // Where the cache delivers: the texture, cropped to the card's aspect, centred.
    void OnArtLoaded(const std::shared_ptr<const Engine::Texture>& texture);
    // Every text from the card in the current language; also the language-change handler.
    void RefreshTexts();
    // Shifts the category icon and caption from their authored places; never accumulates.
    void ApplyCategoryOffset(float offset);
    // Shows the plates of the card's lines that score and stacks them up from statsBottomY.
    void LayoutStats();

    // The part of a w × h texture that covers a card, centred ("cover").
    static Engine::Rect CoverUv(int textureWidth, int textureHeight);

    // --- Inspection (tests, tools) ---
    // The shown labels whose text was larger than their rect when last drawn.
    std::vector<const Engine::Text*> OverflowingLabels() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const Data::CardDefinition* _card = nullptr;
    std::string _artPath;
    ArtCallback _artCallback;
    bool _overlayVisible = true;
    std::optional<float> _iconBaseX, _labelBaseX;
    Engine::Subscription _languageChanged;
};

}  // namespace Tavolin::UI
