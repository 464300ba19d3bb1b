// One stat line on a card: a plate picture with the stat's name and the number in its well.
// In Russian the name is painted into the picture; otherwise a blank plate carries a label.
#pragma once

#include <memory>

#include "data/CardDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace Tavolin::Engine {
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class CardStatPlate final : public Engine::Behaviour {
public:
    // --- Authored ---
    Data::StatType stat = Data::StatType::Strength;
    Engine::Image* plate = nullptr;
    std::shared_ptr<const Engine::Sprite> labeledSpriteRu;  // the name painted in; may be absent
    std::shared_ptr<const Engine::Sprite> blankSprite;
    // The blank plate is neutral; this tint gives it the stat's colour, as the painted ones have.
    Engine::Color blankTint = Engine::Color::White();
    Engine::Text* label = nullptr;
    Engine::Text* value = nullptr;

    Data::StatType Stat() const { return stat; }
    Engine::RectTransform* Rect() const { return Transform(); }

    // Shows the number, then the name in the current language.
    void Set(int statValue);
    // The labelled picture in Russian (when there is one), else the blank plate and "STAT." text.
    void RefreshLanguage();
};

}  // namespace Tavolin::UI
