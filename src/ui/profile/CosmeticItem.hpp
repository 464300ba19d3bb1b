// One cell of the cosmetics grid: an avatar, frame or background picture, or a title on its
// plate; dimmed with a lock while the player has not earned it, lifted a little when chosen.
#pragma once

#include "data/AvatarDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace Tavolin::Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class AvatarView;

class CosmeticItem final : public Engine::Behaviour {
public:
    static constexpr float SelectedScale = 1.08f;
    static constexpr float LockedAlpha = 0.45f;
    static constexpr Engine::Color PlateSelected{0, 0.55f, 0.22f, 1};
    static constexpr Engine::Color PlateNormal{0.16f, 0.16f, 0.19f, 1};

    // --- Authored ---
    Engine::Button* button = nullptr;
    AvatarView* picture = nullptr;
    Engine::GameObject* textPlate = nullptr;  // with an image; titles only; optional
    Engine::Text* textLabel = nullptr;        // optional
    Engine::GameObject* selectedMark = nullptr;  // optional
    Engine::GameObject* lockedMark = nullptr;    // optional
    Engine::CanvasGroup* contentGroup = nullptr;  // dims a locked item; optional

    const Data::CosmeticEntry& Entry() const { return _entry; }
    bool Locked() const { return _locked; }
    // Whether the item shows as chosen (never while locked).
    bool Selected() const { return _selected; }
    Engine::Event<CosmeticItem&>& Clicked() { return _clicked; }

    void Bind(const Data::CosmeticEntry& entry, bool selected, bool locked);
    void SetSelected(bool selected);

protected:
    void Awake() override;

private:
    Data::CosmeticEntry _entry;
    bool _locked = false;
    bool _selected = false;
    Engine::Event<CosmeticItem&> _clicked;
    Engine::Subscription _button;
};

}  // namespace Tavolin::UI
