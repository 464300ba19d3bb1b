// Turns mouse, touch and keys into UI events: hover, press, click, drag, scroll, text input
// and the back key. One per scene (kept objects may hold it too); Current() is the live one.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace Tavolin::Engine {

class Graphic;

class EventSystem final : public Behaviour {
public:
    // Screen pixels a press must travel before it becomes a drag.
    static constexpr float DragThreshold = 10;

    static EventSystem* Current();
    // The current one, or a new one on an object kept across scene loads (tools, tests).
    static EventSystem& CurrentOrNew();

    // --- Input, in screen pixels with y up (the host converts from the window) ---
    void PointerDown(int pointerId, Vec2 position);
    void PointerMove(int pointerId, Vec2 position);
    void PointerUp(int pointerId, Vec2 position);
    void Scroll(Vec2 position, Vec2 lines);
    void TextInput(std::string_view utf8);
    void KeyDown(Key key);
    // Escape or the phone's back button.
    void Back();
    static Event<>& BackPressed();

    // --- Hit testing ---
    // The topmost raycast target at a point, in draw order, or null.
    GameObject* Raycast(Vec2 position) const;
    // Every raycast target at a point, topmost first.
    std::vector<Graphic*> RaycastAll(Vec2 position) const;

    // --- Selection (keyboard focus) ---
    GameObject* Selected() const { return _selected.Get(); }
    void SetSelected(GameObject* object);

    bool IsPointerDown(int pointerId) const { return _pointers.count(pointerId) != 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerState {
        PointerEventData data;
        WeakRef<GameObject> press, drag, enter;
    };
    void UpdateHover(PointerState& state, GameObject* hit);

    std::map<int, PointerState> _pointers;
    WeakRef<GameObject> _hover;  // the mouse's hover target when no button is down
    WeakRef<GameObject> _selected;
};

}  // namespace Tavolin::Engine
