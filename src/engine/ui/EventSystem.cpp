/*
 * Routes pointer, scroll and key input to handler components on game objects. A pointer position
 * is hit-tested against the graphics, and the hit object is the start of a search up the hierarchy
 * for whoever handles the event. PointerDown opens an entry in _pointers holding the press, drag
 * and hover targets, PointerMove updates it and PointerUp closes it. Negative ids are the mouse,
 * whose hover outlives the press in _hover. Targets are kept as weak references and fetched again
 * after handlers have run, since a handler may destroy them.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/UIRenderer.hpp"

namespace Tavolin::Engine {

namespace {
std::vector<EventSystem*> g_systems;  // enabled ones; the last enabled is current

// The nearest enabled component implementing I, from `from` up the hierarchy.
template <class I>
std::pair<GameObject*, I*> FindHandler(GameObject* from) {
    // Finds only the object to address. Callers then use Execute on it, so other handlers on the
    // same object get the event too.
    for (GameObject* o = from; o; o = o->Parent()) {
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if (c->IsBehaviour() && !static_cast<Behaviour*>(c)->IsActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<I*>(c)) return {o, h};
        }
    }
    return {nullptr, nullptr};
}

// Every enabled component of one object implementing I (they all get the event).
template <class I, class F>
void Execute(GameObject* target, F&& f) {
    if (!target) return;
    for (size_t i = 0; i < target->ComponentCount(); ++i) {
        Component* c = target->ComponentAt(i);
        if (c->IsBehaviour() && !static_cast<Behaviour*>(c)->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(c)) f(*h);
    }
}
}  // namespace

bool PointerEventData::LocalPosition(const RectTransform& rect, Vec2& local) const {
    return rect.ScreenPointToLocalPoint(position, local);
}

EventSystem* EventSystem::Current() { return g_systems.empty() ? nullptr : g_systems.back(); }

EventSystem& EventSystem::CurrentOrNew() {
    if (EventSystem* es = Current()) return *es;
    auto* go = GameObject::Create("EventSystem");
    go->DontDestroyOnLoad();
    return *go->AddComponent<EventSystem>();
}

Event<>& EventSystem::BackPressed() {
    // Shared by all event systems, so subscribers need not follow which one is current.
    static Event<> e;
    return e;
}

void EventSystem::OnEnable() {
    // Erasing first keeps a system from being listed twice and moves it to the back, where
    // Current() looks.
    std::erase(g_systems, this);
    g_systems.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(g_systems, this);
    // With the entries gone, a later PointerUp for a held press returns early and raises no click.
    _pointers.clear();
}

// --- Hit testing ---

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 position) const {
    std::vector<Graphic*> hits;
    UIRenderer::ForEachGraphic(UIRenderer::Purpose::Raycasting,
                               [&](Graphic& g, float, const std::optional<Rect>& clip) {
                                   if (!g.raycastTarget) return;
                                   if (clip && !clip->Contains(position)) return;
                                   if (!RectMask::PassesMasks(g.GetGameObject(), position)) return;
                                   if (g.Raycast(position)) hits.push_back(&g);
                               });
    // Graphics are visited in draw order, so the last hit lies on top and has to come first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::Raycast(Vec2 position) const {
    auto hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front()->GetGameObject();
}

// --- Pointer ---

void EventSystem::UpdateHover(PointerState& state, GameObject* hit) {
    GameObject* old = state.enter.Get();
    if (old == hit) return;
    // Exit the old branch up to the common ancestor, enter the new one down from it.
    GameObject* common = nullptr;
    for (GameObject* o = hit; o && !common; o = o->Parent())
        if (old && old->IsChildOf(o)) common = o;
    for (GameObject* o = old; o && o != common; o = o->Parent())
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(state.data); });
    state.enter = hit;
    state.data.pointerEnter = hit;
    // Collected from the hit upwards, then run in reverse: parents hear the enter before their
    // children. Moving between siblings A and B under one panel exits A and enters B, while the
    // panel hears nothing.
    std::vector<GameObject*> entering;
    for (GameObject* o = hit; o && o != common; o = o->Parent()) entering.push_back(o);
    for (auto it = entering.rbegin(); it != entering.rend(); ++it)
        Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(state.data); });
}

void EventSystem::PointerDown(int pointerId, Vec2 position) {
    PointerState& st = _pointers[pointerId];
    // The mouse brings its hover along, so pressing what it already hovers raises no second enter.
    if (pointerId < 0 && _hover) st.enter = _hover;
    PointerEventData& d = st.data;
    d.pointerId = pointerId;
    d.delta = {};
    d.position = d.pressPosition = position;
    d.dragging = false;
    d.eligibleForClick = true;
    GameObject* hit = Raycast(position);
    UpdateHover(st, hit);

    GameObject* selected = _selected.Get();
    // Pressing inside the selected object keeps the focus, pressing elsewhere or on nothing drops
    // it. This runs before OnPointerDown, so a handler that selects its object there is not
    // undone.
    if (selected && !(hit && hit->IsChildOf(selected))) SetSelected(nullptr);

    d.rawPointerPress = hit;
    auto [pressObject, down] = FindHandler<IPointerDownHandler>(hit);
    // If nothing takes the down, the nearest click handler becomes the press target, because
    // PointerUp clicks only the object remembered here.
    if (down) Execute<IPointerDownHandler>(pressObject, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    else pressObject = FindHandler<IPointerClickHandler>(hit).first;
    st.press = pressObject;
    d.pointerPress = pressObject;

    // Searched separately from the press, so a button inside a draggable list leaves both waiting
    // until the threshold decides.
    auto [dragObject, drag] = FindHandler<IDragHandler>(hit);
    st.drag = dragObject;
    d.pointerDrag = dragObject;
    if (dragObject)
        Execute<IInitializePotentialDragHandler>(dragObject,
                                                 [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::PointerMove(int pointerId, Vec2 position) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) {
        // A mouse moving with no button down only hovers.
        if (pointerId >= 0) return;
        // A throwaway state; only its enter target is kept, in _hover.
        PointerState hover;
        hover.enter = _hover;
        hover.data.pointerId = pointerId;
        hover.data.delta = {};
        hover.data.position = position;
        UpdateHover(hover, Raycast(position));
        _hover = hover.enter;
        return;
    }
    PointerState& st = it->second;
    PointerEventData& d = st.data;
    // Needs the previous position, so it comes before the overwrite.
    d.delta = position - d.position;
    d.position = position;
    UpdateHover(st, Raycast(position));
    GameObject* drag = st.drag.Get();
    // Measured from the press point, not from the last move. A press at (100, 100) becomes a drag
    // at (106, 108), exactly 10 pixels away, but not at (106, 107).
    if (drag && !d.dragging && Vec2::Distance(position, d.pressPosition) >= DragThreshold) {
        d.dragging = true;
        // Stays false until the release, so coming back to the start does not turn the drag into a
        // click.
        d.eligibleForClick = false;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // The pressed button lets go: the gesture is a drag now, not a tap.
        if (GameObject* press = st.press.Get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            st.press = nullptr;
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    // The move that begins a drag also delivers its first OnDrag. The target is fetched again
    // because the handlers above may have destroyed it.
    if (d.dragging && (drag = st.drag.Get()))
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::PointerUp(int pointerId, Vec2 position) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    // Taken out of the map before any handler runs, so IsPointerDown() is already false for them
    // and changes they cause to _pointers cannot touch this state.
    PointerState st = std::move(it->second);
    _pointers.erase(it);
    PointerEventData& d = st.data;
    d.delta = position - d.position;
    d.position = position;
    GameObject* hit = Raycast(position);
    GameObject* press = st.press.Get();
    d.pointerPress = press;
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Looked up from the release point: pressing a button's label and releasing on its icon still
    // clicks, as both lead up to the same button.
    GameObject* clickObject = FindHandler<IPointerClickHandler>(hit).first;
    // The press target is read again, since OnPointerUp may have destroyed it.
    if (press && press == clickObject && d.eligibleForClick && (press = st.press.Get())) {
        ++d.clickCount;
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging)
        if (GameObject* drag = st.drag.Get()) Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    if (pointerId < 0) {
        // The mouse stays where it is and keeps hovering.
        UpdateHover(st, hit);
        _hover = st.enter;
    } else {
        UpdateHover(st, nullptr);  // a lifted finger leaves
    }
}

void EventSystem::Scroll(Vec2 position, Vec2 lines) {
    PointerEventData d;
    d.pointerId = -1;
    d.position = position;
    d.scrollDelta = lines;
    auto [target, handler] = FindHandler<IScrollHandler>(Raycast(position));
    // Names the object that handles the scroll, which may be a parent of the graphic that was hit.
    d.pointerEnter = target;
    if (target) Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(d); });
}

// --- Keyboard ---

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = _selected.Get();
    if (old == object) return;
    // Stored before the callbacks, so OnDeselect already sees the new selection.
    _selected = object;
    if (old) Execute<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
    // OnDeselect may have selected something else; the check then spares the outdated object its
    // OnSelect.
    if (object && _selected.Get() == object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::TextInput(std::string_view utf8) {
    // Goes to the selected object alone, without a search up its parents; with no selection the
    // text is dropped.
    Execute<IKeyboardHandler>(_selected.Get(), [&](IKeyboardHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::KeyDown(Key key) {
    // Escape goes to Back() and does not reach the selected object.
    if (key == Key::Escape) {
        Back();
        return;
    }
    Execute<IKeyboardHandler>(_selected.Get(), [&](IKeyboardHandler& h) { h.OnKeyDown(key); });
}

void EventSystem::Back() { BackPressed().Raise(); }

}  // namespace Tavolin::Engine
