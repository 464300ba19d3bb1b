// Hit-testing and pointer event routing: rotation, masks, blocked groups, drag threshold,
// drags handed to the enclosing handler, and no click after a drag.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask.hpp"

using namespace Tavolin::Engine;

namespace {

// Writes every pointer event it gets into a shared log as "Name.Event".
struct Probe : Behaviour,
               IPointerDownHandler,
               IPointerUpHandler,
               IPointerClickHandler,
               IPointerEnterHandler,
               IPointerExitHandler {
    std::string* log = nullptr;
    void Note(const char* what) { *log += GetGameObject()->Name() + "." + what + ";"; }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

struct DragProbe : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler, IInitializePotentialDragHandler {
    std::string* log = nullptr;
    Vec2 travelled;
    void Note(const char* what) { *log += GetGameObject()->Name() + "." + what + ";"; }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("init"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData& e) override { travelled += e.delta; }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

// A canvas at reference size (the test screen is 1080 x 1920, so canvas units are pixels).
GameObject* MakeCanvas() {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    return canvas;
}

GameObject* MakeBox(const char* name, GameObject* parent, Vec2 centre, Vec2 size) {
    auto* go = GameObject::Create(name, parent);
    auto* t = go->Transform();
    t->SetAnchors({0, 0}, {0, 0});
    t->SetAnchoredPosition(centre);
    t->SetSizeDelta(size);
    go->AddComponent<Image>();
    return go;
}

}  // namespace

TEST(HitTesting, TopmostInDrawOrderWins) {
    TestHost host;
    auto* canvas = MakeCanvas();
    auto* below = MakeBox("Below", canvas, {500, 500}, {400, 400});
    auto* above = MakeBox("Above", canvas, {600, 500}, {400, 400});
    EventSystem& es = host.Events();
    EXPECT_EQ(es.Raycast({650, 500}), above);
    EXPECT_EQ(es.Raycast({350, 500}), below);
    below->SetAsLastSibling();
    EXPECT_EQ(es.Raycast({650, 500}), below);
    below->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(es.Raycast({650, 500}), above);
    EXPECT_EQ(es.Raycast({100, 100}), nullptr);
}

TEST(HitTesting, RotationMasksAndGroupsDecideWhatCanBeHit) {
    TestHost host;
    auto* canvas = MakeCanvas();
    EventSystem& es = host.Events();

    // A 400 x 100 bar turned upright: its old ends are out, above and below are in.
    auto* bar = MakeBox("Bar", canvas, {540, 960}, {400, 100});
    bar->Transform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(es.Raycast({540, 1100}), bar);
    EXPECT_EQ(es.Raycast({700, 960}), nullptr);
    bar->SetActive(false);

    // A child sticking out of a masked viewport is hit only inside the viewport.
    auto* viewport = MakeBox("Viewport", canvas, {300, 300}, {200, 200});
    viewport->AddComponent<RectMask>();
    viewport->GetComponent<Image>()->raycastTarget = false;
    auto* item = MakeBox("Item", viewport, {100, 250}, {150, 300});  // spans y 100..400 in the viewport
    EXPECT_EQ(es.Raycast({300, 350}), item);
    EXPECT_EQ(es.Raycast({300, 450}), nullptr);

    // A group that does not block raycasts lets taps through to what lies beneath.
    auto* back = MakeBox("Back", canvas, {800, 1500}, {300, 300});
    auto* overlay = MakeBox("Overlay", canvas, {800, 1500}, {300, 300});
    auto* group = overlay->AddComponent<CanvasGroup>();
    EXPECT_EQ(es.Raycast({800, 1500}), overlay);
    group->blocksRaycasts = false;
    EXPECT_EQ(es.Raycast({800, 1500}), back);
    // A transparent group still catches taps (a fading panel keeps blocking).
    group->blocksRaycasts = true;
    group->alpha = 0;
    EXPECT_EQ(es.Raycast({800, 1500}), overlay);
}

TEST(PointerRouting, TapGoesToTheNearestHandlerUpTheTree) {
    TestHost host;
    std::string log;
    auto* canvas = MakeCanvas();
    auto* button = MakeBox("Button", canvas, {540, 960}, {300, 120});
    auto* label = MakeBox("Label", button, {150, 60}, {200, 60});  // has no handler of its own
    button->AddComponent<Probe>()->log = &log;
    host.Tap(label);
    EXPECT_EQ(log, "Button.enter;Button.down;Button.up;Button.click;");
}

TEST(PointerRouting, ReleasingElsewhereIsNotAClick) {
    TestHost host;
    std::string log;
    auto* canvas = MakeCanvas();
    auto* a = MakeBox("A", canvas, {300, 300}, {200, 200});
    auto* b = MakeBox("B", canvas, {800, 300}, {200, 200});
    a->AddComponent<Probe>()->log = &log;
    b->AddComponent<Probe>()->log = &log;
    host.Drag(host.CenterOf(a), host.CenterOf(b), 3);
    EXPECT_EQ(log, "A.enter;A.down;A.exit;B.enter;A.up;");
}

TEST(PointerRouting, DragStartsAfterThresholdGoesToTheEnclosingHandlerAndCancelsTheClick) {
    TestHost host;
    std::string log;
    auto* canvas = MakeCanvas();
    auto* list = MakeBox("List", canvas, {540, 960}, {800, 1200});
    auto* drag = list->AddComponent<DragProbe>();
    drag->log = &log;
    auto* row = MakeBox("Row", list, {400, 600}, {600, 150});
    row->AddComponent<Probe>()->log = &log;
    Vec2 start = host.CenterOf(row);

    // Nine pixels is still a tap.
    host.Drag(start, start + Vec2{0, 9}, 3);
    EXPECT_EQ(log, "Row.enter;Row.down;List.init;Row.up;Row.click;");

    log.clear();
    drag->travelled = {};
    host.Drag(start, start + Vec2{0, 60}, 6);
    // The row is released as soon as the drag begins; no click follows the drag.
    EXPECT_EQ(log, "Row.down;List.init;List.begin;Row.up;List.end;");
    EXPECT_NEAR(drag->travelled.y, 60, 1e-3);  // the move that began the drag counts too
}

TEST(PointerRouting, BackKeyAndSelectionFollowTheKeyboard) {
    TestHost host;
    int backs = 0;
    auto sub = EventSystem::BackPressed().Subscribe([&] { ++backs; });
    host.PressKey(Key::Escape);
    EXPECT_EQ(backs, 1);

    struct Field : Behaviour, ISelectHandler, IKeyboardHandler {
        std::string typed;
        bool selected = false;
        void OnSelect() override { selected = true; }
        void OnDeselect() override { selected = false; }
        void OnTextInput(std::string_view t) override { typed += t; }
        void OnKeyDown(Key) override {}
    };
    auto* canvas = MakeCanvas();
    auto* fieldObject = MakeBox("Field", canvas, {540, 960}, {600, 100});
    auto* field = fieldObject->AddComponent<Field>();
    host.Events().SetSelected(fieldObject);
    host.Type("Ветер");
    EXPECT_EQ(field->typed, "Ветер");
    host.TapAt({50, 50});  // a tap elsewhere takes the focus away
    EXPECT_FALSE(field->selected);
    host.Type("x");
    EXPECT_EQ(field->typed, "Ветер");
}
