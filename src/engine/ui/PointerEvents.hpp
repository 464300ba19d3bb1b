// Pointer and keyboard events, and the handler interfaces components implement to get them.
// Positions are screen pixels with y up (the engine's world space). An event goes to the
// nearest component up the hierarchy from the object under the pointer that implements the
// handler; a drag no child takes therefore reaches the enclosing scroll view.
#pragma once

#include <string_view>

#include "engine/core/Math.hpp"

namespace Tavolin::Engine {

class GameObject;
class RectTransform;

struct PointerEventData {
    int pointerId = 0;             // -1 the mouse, otherwise a finger
    Vec2 position;                 // now
    Vec2 delta;                    // since the previous event of this pointer
    Vec2 pressPosition;            // where it went down
    Vec2 scrollDelta;              // wheel, in lines; y > 0 scrolls up
    GameObject* pointerEnter = nullptr;     // topmost target under the pointer
    GameObject* rawPointerPress = nullptr;  // target hit when it went down
    GameObject* pointerPress = nullptr;     // object that took the press (down handler)
    GameObject* pointerDrag = nullptr;      // object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;  // cleared once a drag begins: no click after a drag
    int clickCount = 0;

    // The position in a rect's own space (origin at its pivot); false when seen edge-on.
    bool LocalPosition(const RectTransform& rect, Vec2& local) const;
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Tab, Up, Down, Paste, Copy, Cut, SelectAll };

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Sent to the drag target when the pointer goes down, before any drag (a scroll view stops
// its inertia here).
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
// The selected object (a focused input field) gets the keyboard.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};
struct IKeyboardHandler {
    virtual ~IKeyboardHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnKeyDown(Key key) = 0;
};

}  // namespace Tavolin::Engine
