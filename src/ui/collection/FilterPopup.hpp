// The filter popup: rows of chips for rarity, series, category, ownership and sort, a sort
// direction, reset and apply. It edits a copy of the caller's filter and hands the copy back
// only on apply; closing keeps the caller's filter as it was.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "ui/base/PopupBase.hpp"
#include "ui/collection/CollectionFilter.hpp"

namespace Tavolin::Engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class FilterPopup : public PopupBase {
public:
    using ApplyHandler = std::function<void(CollectionFilter)>;
    // One tappable chip as the template builds it.
    struct Chip {
        Engine::GameObject* object = nullptr;
        Engine::Button* button = nullptr;
        Engine::Image* background = nullptr;
        Engine::Text* caption = nullptr;
    };
    using ChipTemplate = std::function<Chip(Engine::GameObject* parent)>;

    // --- Authored ---
    Engine::GameObject* rarityRow = nullptr;
    Engine::GameObject* seriesRow = nullptr;
    Engine::GameObject* categoryRow = nullptr;
    Engine::GameObject* ownershipRow = nullptr;
    Engine::GameObject* ownershipHeader = nullptr;  // optional
    Engine::GameObject* sortRow = nullptr;
    ChipTemplate chipTemplate;
    Engine::Button* directionButton = nullptr;
    Engine::Text* directionLabel = nullptr;
    Engine::Button* resetButton = nullptr;
    Engine::Button* applyButton = nullptr;
    Engine::Button* closeButton = nullptr;
    Engine::Color chipOn{0.1f, 0.1f, 0.1f, 1};
    Engine::Color chipOff = Engine::Color::White();
    Engine::Color captionOn = Engine::Color::White();
    Engine::Color captionOff = Engine::Color::Black();
    // Skins of a chip that is on and off; none: the background keeps its sprite.
    std::shared_ptr<const Engine::Sprite> chipOnSkin, chipOffSkin;

    virtual void Show(const CollectionFilter& current, ApplyHandler onApply, bool showOwnership);

    // --- Inspection (tests, scripts) ---
    const CollectionFilter& Editing() const { return _filter; }
    size_t ChipCount() const { return _chips.size(); }
    // Whether chip `index` (in building order) is on.
    bool IsChipOn(size_t index) const;
    Engine::Button* ChipButton(size_t index) const;

protected:
    void Awake() override;

private:
    struct Entry {
        Chip chip;
        std::function<bool()> isOn;
        std::function<void()> toggle;
    };
    void BuildChips();
    void AddChip(Engine::GameObject* row, const std::string& name, const std::string& caption, std::function<bool()> isOn,
                 std::function<void()> toggle);
    void RefreshChips();
    void Apply();

    CollectionFilter _filter;
    ApplyHandler _onApply;
    std::vector<Entry> _chips;
    Engine::SubscriptionSet _buttons;  // for the popup's lifetime
    Engine::SubscriptionSet _chipTaps;  // for the chips of this opening
};

}  // namespace Tavolin::UI
