// Buttons, sliders and input fields driven the way a player drives them: taps, holds, drags
// and typing through the test host's input, headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Time.hpp"
#include "engine/host/TestHost.hpp"
#include "engine/platform/Clipboard.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextInputService.hpp"

using namespace Tavolin::Engine;

namespace {

// Compares each channel separately and without stopping, so one failure reports every channel that
// is off.
void ExpectColorNear(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4) << what;
}

// A 1080 x 1920 canvas on a 1080 x 1920 screen, so canvas units are screen pixels.
class WidgetTest : public ::testing::Test {
protected:
    // Derived fixtures call this first, because their widgets are parented to the canvas made
    // here.
    void SetUp() override {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // A rect of `size` centred at `center`, measured from the parent's lower-left corner.
    static GameObject* MakeRect(const char* name, GameObject* parent, Vec2 center, Vec2 size) {
        auto* o = GameObject::Create(name, parent);
        // With both anchors on one point, the size delta is the full size and the anchored
        // position is the offset from that corner.
        o->Transform()->SetAnchors({0, 0}, {0, 0});
        o->Transform()->SetAnchoredPosition(center);
        o->Transform()->SetSizeDelta(size);
        return o;
    }

    // Held in the base class, so it is built before the members of the derived fixtures and
    // destroyed after them, including their event subscriptions.
    TestHost host;
    GameObject* canvas = nullptr;
};

// --- Button ---

class ButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        panel = GameObject::Create("Panel", canvas);
        // Fills the canvas, so positions inside the panel equal canvas positions. The group sits
        // on this parent so that the tests can switch the button off from above.
        panel->Transform()->Stretch();
        group = panel->AddComponent<CanvasGroup>();
        auto* object = MakeRect("Play", panel, {540, 960}, {400, 120});
        image = object->AddComponent<Image>();
        image->color = base;
        button = object->AddComponent<Button>();
        // In order: normal, highlighted, pressed and disabled tints, then the fade time of 0.1
        // seconds. Tests that wait 0.2 seconds therefore see the finished colour.
        button->colors = {Color::White(), {1, 1, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 0.25f}, 0.1f};
        clicks = button->Clicked().Subscribe([this] { ++clickCount; });
        host.Step();
    }

    // Neither white nor grey, so a tint that replaced the colour instead of multiplying it would
    // show.
    const Color base{0.2f, 0.4f, 0.8f, 1};
    GameObject* panel = nullptr;
    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    int clickCount = 0;
    Subscription clicks;
};

TEST_F(ButtonTest, ClicksOnlyWhenItAndItsGroupsAreInteractable) {
    struct Case {
        const char* name;
        bool interactable, groupInteractable;
        int clicks;
    };
    const Case cases[] = {
        {"interactable", true, true, 1},
        {"switched off", false, true, 0},
        {"inside a group that is not interactable", true, false, 0},
    };
    // Every case sets both flags, so nothing carries over from the case before.
    for (const Case& c : cases) {
        clickCount = 0;
        button->SetInteractable(c.interactable);
        group->interactable = c.groupInteractable;
        host.Tap(button->GetGameObject());
        EXPECT_EQ(clickCount, c.clicks) << c.name;
    }
}

TEST_F(ButtonTest, TintMultipliesTheGraphicsColourPerStateAndFadesInRealTime) {
    ExpectColorNear(image->color, base, "normal at rest");
    // Paused game: menus still animate on real time.
    Time::SetTimeScale(0);
    Vec2 center = TestHost::CenterOf(button->GetGameObject());

    // Pointer -1 plays the mouse, which can hover without pressing.
    host.Events().PointerMove(-1, center);
    // Two frames catch the fade midway: blue should be near 0.8 * 2/3 = 0.53, strictly between the
    // two ends.
    host.Step(2);
    EXPECT_EQ(button->CurrentState(), Button::State::Highlighted);
    // A third of the way from normal to highlighted (whose blue channel is 0).
    EXPECT_GT(image->color.b, 0.f);
    EXPECT_LT(image->color.b, base.b);
    host.StepSeconds(0.1);
    ExpectColorNear(image->color, base * Color{1, 1, 0, 1}, "highlighted");

    host.Events().PointerDown(-1, center);
    host.StepSeconds(0.2);
    EXPECT_EQ(button->CurrentState(), Button::State::Pressed);
    ExpectColorNear(image->color, base * Color{0.5f, 0.5f, 0.5f, 1}, "pressed");

    // The mouse is still over the button after the release, so the state falls back to highlighted
    // and not to normal.
    host.Events().PointerUp(-1, center);
    host.StepSeconds(0.2);
    ExpectColorNear(image->color, base * Color{1, 1, 0, 1}, "released under the mouse: highlighted again");

    button->SetInteractable(false);
    host.StepSeconds(0.2);
    EXPECT_EQ(button->CurrentState(), Button::State::Disabled);
    ExpectColorNear(image->color, base * Color{1, 1, 1, 0.25f}, "disabled");

    // The pointer leaves before the button is switched on again; otherwise it would come back
    // highlighted.
    host.Events().PointerMove(-1, {10, 10});
    button->SetInteractable(true);
    host.StepSeconds(0.2);
    ExpectColorNear(image->color, base, "normal again: the base colour was kept, not compounded");
}

TEST_F(ButtonTest, GreysOutWhileAnEnclosingGroupIsNotInteractable) {
    // Only a field of the group changes and the button is not told, so it has to notice the change
    // itself during the frames that follow.
    group->interactable = false;
    host.StepSeconds(0.2);
    EXPECT_EQ(button->CurrentState(), Button::State::Disabled);
    ExpectColorNear(image->color, base * Color{1, 1, 1, 0.25f}, "disabled by the group");
    group->interactable = true;
    host.StepSeconds(0.2);
    EXPECT_EQ(button->CurrentState(), Button::State::Normal);
    ExpectColorNear(image->color, base, "back to normal");
}

TEST_F(ButtonTest, RetargetingGivesTheOldGraphicItsOwnColourBack) {
    // The old graphic must be carrying a tint when the target changes, or there would be nothing
    // to give back.
    button->SetInteractable(false);
    host.StepSeconds(0.2);
    auto* icon = GameObject::Create("Icon", button->GetGameObject())->AddComponent<Image>();
    const Color iconColor{0.9f, 0.1f, 0.1f, 1};
    // Coloured before it becomes the target, so this is the colour the tint multiplies: alpha 1
    // becomes 0.25 and the other channels stay.
    icon->color = iconColor;
    button->targetGraphic = icon;
    // Both switches happen after the retarget, so the new graphic takes the whole change of state
    // while the old one must return to its base colour without the test writing to it.
    button->SetInteractable(true);
    button->SetInteractable(false);
    host.StepSeconds(0.2);
    ExpectColorNear(image->color, base, "the old target, untinted");
    ExpectColorNear(icon->color, iconColor * Color{1, 1, 1, 0.25f}, "the new target, disabled");
}

TEST_F(ButtonTest, PressedScaleShrinksOnlyWhileHeld) {
    struct Case {
        const char* name;
        bool interactable;
        float heldScale;
    };
    // The button is authored at scale 2 so that "restored" cannot be confused with 1.
    const Case cases[] = {{"interactable", true, 2 * 0.94f}, {"not interactable", false, 2}};
    button->pressedScale = 0.94f;
    // Sets x and y to 2 and leaves z at 1. Held down, the button shows at 2 * 0.94 = 1.88.
    button->GetGameObject()->Transform()->SetLocalScale(2);
    for (const Case& c : cases) {
        button->SetInteractable(c.interactable);
        Vec2 center = TestHost::CenterOf(button->GetGameObject());
        host.Events().PointerDown(0, center);
        // One frame is enough: unlike the tint, the scale does not fade in.
        host.Step();
        EXPECT_NEAR(button->Transform()->LocalScale().x, c.heldScale, 1e-5) << c.name;
        EXPECT_NEAR(button->Transform()->LocalScale().y, c.heldScale, 1e-5) << c.name;
        host.Events().PointerUp(0, center);
        host.Step();
        // Compared exactly, so a size that drifted a little with each press would fail. The
        // disabled case passes only if the press did not touch the scale at all.
        EXPECT_EQ(button->Transform()->LocalScale(), (Vec3{2, 2, 1})) << c.name;
    }
}

TEST_F(ButtonTest, SlidingTheFingerOffReleasesThePressLook) {
    button->pressedScale = 0.94f;
    Vec2 center = TestHost::CenterOf(button->GetGameObject());
    host.Events().PointerDown(0, center);
    host.Step();
    EXPECT_EQ(button->CurrentState(), Button::State::Pressed);
    // The button is 120 tall, so 400 above its centre is well outside. The finger is still down,
    // yet both the state and the scale must already be back.
    host.Events().PointerMove(0, {center.x, center.y + 400});
    host.Step();
    EXPECT_EQ(button->CurrentState(), Button::State::Normal);
    EXPECT_EQ(button->Transform()->LocalScale(), (Vec3{1, 1, 1}));
    host.Events().PointerUp(0, {center.x, center.y + 400});
    host.Step();
    EXPECT_EQ(clickCount, 0) << "released away from the button";
}

// --- Slider ---

// An 800-unit track from x = 140 to x = 940, a fill and a 40-unit handle.
class SliderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        auto* object = MakeRect("Volume", canvas, {540, 960}, {800, 40});
        object->AddComponent<Image>();
        slider = object->AddComponent<Slider>();
        auto* fill = GameObject::Create("Fill", object);
        // No size of its own: the extent of the fill comes from its anchors, which the slider
        // moves with the value.
        fill->Transform()->SetSizeDelta({0, 0});
        fill->AddComponent<Image>();
        auto* handle = GameObject::Create("Handle", object);
        handle->Transform()->SetSizeDelta({40, 0});
        handle->AddComponent<Image>();
        slider->fillRect = fill->Transform();
        slider->handleRect = handle->Transform();
        // Subscribed before the first frame, so a notification raised just by starting up would be
        // recorded too.
        changes = slider->ValueChanged().Subscribe([this](float v) { raised.push_back(v); });
        host.Step();
    }

    // Screen x of a value on the track: 0.75 lies at 140 + 600 = 740.
    static float TrackX(float fraction) { return 140 + 800 * fraction; }

    Slider* slider = nullptr;
    std::vector<float> raised;
    Subscription changes;
};

TEST_F(SliderTest, SetValueNotifiesOnceAndOnlyOnRealChange) {
    // The silent setter moves the value without an event. Setting 0.3 again through the notifying
    // one is then no change, so the first event is the one for 0.6.
    slider->SetValueWithoutNotify(0.3f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
    EXPECT_TRUE(raised.empty());
    slider->SetValue(0.3f);
    EXPECT_TRUE(raised.empty()) << "same value";
    slider->SetValue(0.6f);
    EXPECT_EQ(raised, (std::vector<float>{0.6f}));
}

TEST_F(SliderTest, ValuesAreClampedToTheUnitRange) {
    struct Case {
        float in, out;
    };
    const Case cases[] = {{-0.5f, 0}, {1.7f, 1}, {0.25f, 0.25f}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        slider->SetValue(c.in);
        EXPECT_FLOAT_EQ(slider->Value(), c.out) << c.in;
    }
    slider->SetValue(0.4f);
    // The loop and the line above have raised events of their own; they are cleared so that the
    // NaN call is judged alone.
    raised.clear();
    // NaN compares unequal to everything, so a plain test for change would let it through. It has
    // to be turned away before the value is stored.
    slider->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->Value(), 0.4f) << "not a number leaves the value alone";
    EXPECT_TRUE(raised.empty());
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider->SetValue(0.3f);
    // Checked without a frame, since setting the value moves the anchors at once. The fill spans 0
    // to the value, while both handle anchors sit on it, which keeps the handle's width fixed.
    EXPECT_EQ(slider->fillRect->AnchorMin().x, 0);
    EXPECT_FLOAT_EQ(slider->fillRect->AnchorMax().x, 0.3f);
    EXPECT_FLOAT_EQ(slider->handleRect->AnchorMin().x, 0.3f);
    EXPECT_FLOAT_EQ(slider->handleRect->AnchorMax().x, 0.3f);
    EXPECT_NEAR(TestHost::CenterOf(slider->handleRect->GetGameObject()).x, TrackX(0.3f), 1e-3);
    // Corner 2 lies on the right edge of the fill, which must meet the handle's centre at x = 380.
    EXPECT_NEAR(slider->fillRect->GetWorldCorners()[2].x, TrackX(0.3f), 1e-3);
}

TEST_F(SliderTest, TapOnTheTrackJumpsThereWhenInteractable) {
    struct Case {
        const char* name;
        bool interactable, groupInteractable;
        float expected;
    };
    const Case cases[] = {
        {"interactable", true, true, 0.75f},
        {"switched off", false, true, 0},
        {"inside a group that is not interactable", true, false, 0},
    };
    // Here the group sits on the slider's own object, not on a parent as in the button tests, and
    // must switch it off just the same.
    auto* group = slider->GetGameObject()->AddComponent<CanvasGroup>();
    for (const Case& c : cases) {
        slider->SetValueWithoutNotify(0);
        raised.clear();
        slider->interactable = c.interactable;
        group->interactable = c.groupInteractable;
        host.TapAt({TrackX(0.75f), 960});
        EXPECT_FLOAT_EQ(slider->Value(), c.expected) << c.name;
        // One event for the whole tap: the press makes the jump and the release adds nothing.
        EXPECT_EQ(raised.size(), c.expected > 0 ? 1u : 0u) << c.name;
    }
}

TEST_F(SliderTest, DraggingFollowsThePointerAndStopsAtTheEnds) {
    struct Case {
        float toX, expected;
    };
    // The last two targets lie past the ends of the track, which runs from 140 to 940, and must
    // give exactly the end values.
    const Case cases[] = {{TrackX(0.7f), 0.7f}, {TrackX(0.05f), 0.05f}, {2000, 1}, {-300, 0}};
    for (const Case& c : cases) {
        // Each drag presses at 0.2, where the handle never rests after the previous case, so the
        // press jumps there and no grab offset is kept. The 20 units of upward travel must not
        // affect the value.
        host.Drag({TrackX(0.2f), 960}, {c.toX, 980}, 8);
        EXPECT_NEAR(slider->Value(), c.expected, 1e-5) << c.toX;
    }
}

TEST_F(SliderTest, GrabbingTheHandleDoesNotMakeItJump) {
    slider->SetValue(0.5f);
    raised.clear();
    // Ten units right of the handle's centre, then 80 units (a tenth of the track) further.
    host.Events().PointerDown(0, {TrackX(0.5f) + 10, 960});
    // The press is inside the handle, which reaches 20 to either side of its centre, so the slider
    // keeps the offset of 10 and does not move.
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    EXPECT_TRUE(raised.empty());
    host.Step();
    host.Events().PointerMove(0, {TrackX(0.5f) + 50, 960});
    // The final x is 90 right of the old centre; less the offset of 10 that is 80 of 800, or 0.1.
    // The travel that started the drag counts here, unlike in a scroll view. No frame runs between
    // the moves, so each is handled as it arrives.
    host.Events().PointerMove(0, {TrackX(0.5f) + 90, 960});
    host.Events().PointerUp(0, {TrackX(0.5f) + 90, 960});
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-5);
}

// --- InputField ---

class InputFieldTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The clipboard and the text input service are shared by all tests, so both are reset here
        // to keep one test's text or open keyboard out of the next.
        Clipboard::SetText("");
        TextInputService::Stop();
        auto* object = MakeRect("Name", canvas, {540, 1200}, {800, 100});
        object->AddComponent<Image>();
        field = object->AddComponent<InputField>();
        auto* labelObject = GameObject::Create("Text", object);
        labelObject->Transform()->Stretch(20, 10, 20, 10);
        label = labelObject->AddComponent<Text>();
        auto* hintObject = GameObject::Create("Placeholder", object);
        // The same insets as the text, so the hint appears where typing will start.
        hintObject->Transform()->Stretch(20, 10, 20, 10);
        hint = hintObject->AddComponent<Text>();
        hint->text = "Имя игрока";
        field->textComponent = label;
        field->placeholder = hint;
        subscriptions += field->ValueChanged().Subscribe([this](const std::string& t) { values.push_back(t); });
        // Submit and end go into one journal, so that a test can check their order as well as
        // their number.
        subscriptions += field->Submitted().Subscribe([this](const std::string& t) { journal.push_back("submit:" + t); });
        subscriptions += field->EditEnded().Subscribe([this](const std::string& t) { journal.push_back("end:" + t); });
        host.Step();
    }

    void Focus() {
        host.Tap(field->GetGameObject());
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper,
        // not the test that called it.
        ASSERT_TRUE(field->IsFocused());
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> values, journal;
    // Declared last and therefore destroyed first, before the vectors its lambdas write to.
    SubscriptionSet subscriptions;
};

TEST_F(InputFieldTest, TapFocusesAndStartsTextInputTapElsewhereEndsTheEdit) {
    EXPECT_FALSE(TextInputService::IsActive());
    host.Type("ignored");
    EXPECT_EQ(field->Text(), "") << "no keyboard before focus";

    Focus();
    EXPECT_EQ(host.Events().Selected(), field->GetGameObject());
    EXPECT_TRUE(TextInputService::IsActive());
    host.Type("Мила");

    // Taps empty canvas. The selection is lost, which closes the keyboard and ends the edit with
    // an "end" entry but no "submit".
    host.TapAt({100, 100});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(TextInputService::IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"end:Мила"}));
}

TEST_F(InputFieldTest, TypingKeepsToTheLimitWithoutSplittingACharacter) {
    struct Case {
        const char* name;
        int limit;
        const char* first;
        const char* second;
        const char* expected;
    };
    // A limit of 0 means none. Text is cut at the first character that does not fit: with a limit
    // of 3, "ab😀c" stops at "ab", and the "c" is not moved up although it would fit. The broken
    // bytes are separate literals because a hex escape would otherwise swallow the "b" after it.
    const Case cases[] = {
        {"Cyrillic cut at four", 4, "Привет", "", "Прив"},
        {"the limit counts what is already there", 4, "Пр", "ивет", "Прив"},
        {"no limit", 0, "Привет", "", "Привет"},
        {"an emoji takes two units and does not fit in one", 3, "ab😀c", "", "ab"},
        {"an emoji fits in two", 4, "ab😀c", "", "ab😀"},
        {"an emoji already there counts two", 4, "😀a", "bc", "😀ab"},
        {"broken bytes and line breaks are dropped", 0, "a\xFF" "\xC3" "b\nc", "", "abc"},
    };
    Focus();
    for (const Case& c : cases) {
        field->SetTextWithoutNotify("");
        field->characterLimit = c.limit;
        host.Type(c.first);
        // An empty second part is skipped, so those cases are typed in one go.
        if (*c.second) host.Type(c.second);
        EXPECT_EQ(field->Text(), c.expected) << c.name;
    }
    field->characterLimit = 4;
    field->SetTextWithoutNotify("Прив");
    // Drops the events of the cases above, so anything left afterwards comes from the rejected
    // letter.
    values.clear();
    host.Type("е");
    EXPECT_EQ(field->Text(), "Прив");
    EXPECT_TRUE(values.empty()) << "typing into a full field changes nothing";
}

TEST_F(InputFieldTest, BackspaceDeleteAndArrowsWorkOnWholeCharacters) {
    Focus();
    host.Type("Привет");
    struct Step {
        Key key;
        const char* expected;
    };
    // The caret matters as much as the text. After Home, Backspace has nothing to its left and
    // does nothing, while Delete removes the first letter. End puts the caret at 3, and two Lefts
    // bring it to 1.
    const Step steps[] = {
        {Key::Backspace, "Приве"}, {Key::Home, "Приве"},  {Key::Backspace, "Приве"}, {Key::Delete, "риве"},
        {Key::Right, "риве"},      {Key::Backspace, "иве"}, {Key::End, "иве"},        {Key::Left, "иве"},
        {Key::Left, "иве"},
    };
    for (const Step& s : steps) {
        host.PressKey(s.key);
        EXPECT_EQ(field->Text(), s.expected) << int(s.key);
    }
    // Counted in characters: the letter before the caret takes two bytes in UTF-8, so a byte
    // offset would read 2.
    EXPECT_EQ(field->CaretPosition(), 1);
    host.Type("ы");
    EXPECT_EQ(field->Text(), "иыве");
    EXPECT_EQ(values.back(), "иыве");
}

TEST_F(InputFieldTest, PasteDropsLineBreaksAndKeepsToTheLimit) {
    struct Case {
        int limit;
        const char* expected;
    };
    const Case cases[] = {{0, "AB12CD34"}, {6, "AB12CD"}};
    Focus();
    for (const Case& c : cases) {
        field->SetTextWithoutNotify("");
        field->characterLimit = c.limit;
        // Holds both kinds of line break, one of them at the very end. They are dropped before the
        // limit applies, so a limit of 6 keeps six visible characters.
        Clipboard::SetText("AB12\r\nCD34\n");
        host.PressKey(Key::Paste);
        EXPECT_EQ(field->Text(), c.expected) << c.limit;
    }
}

TEST_F(InputFieldTest, ReadOnlyFieldIgnoresEveryEdit) {
    field->SetText("КОД");
    field->readOnly = true;
    // Forgets the event raised by filling the field, so the final check sees only what the keys
    // caused.
    values.clear();
    // A read-only field can still take the focus, which is why every key below reaches it.
    Focus();
    // Gives Paste something to insert, so that an unchanged text means the paste was refused.
    Clipboard::SetText("X");
    host.Type("x");
    host.PressKey(Key::Backspace);
    host.PressKey(Key::Home);
    host.PressKey(Key::Delete);
    host.PressKey(Key::Paste);
    EXPECT_EQ(field->Text(), "КОД");
    EXPECT_TRUE(values.empty());
}

TEST_F(InputFieldTest, EnterSubmitsThenEndsTheEdit) {
    Focus();
    host.Type("Игрок");
    host.PressKey(Key::Enter);
    EXPECT_EQ(journal, (std::vector<std::string>{"submit:Игрок", "end:Игрок"}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(host.Events().Selected(), nullptr);
    EXPECT_FALSE(TextInputService::IsActive());
    // The first Enter cleared the selection, so this one has no field to go to and the journal
    // stays at two entries.
    host.PressKey(Key::Enter);
    EXPECT_EQ(journal.size(), 2u) << "an unfocused field submits nothing";
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileTheTextIsEmpty) {
    EXPECT_TRUE(hint->Enabled());
    Focus();
    EXPECT_TRUE(hint->Enabled()) << "focus alone does not hide it";
    host.Type("a");
    EXPECT_FALSE(hint->Enabled());
    host.PressKey(Key::Backspace);
    EXPECT_TRUE(hint->Enabled());
    field->SetText("Ник");
    EXPECT_FALSE(hint->Enabled());
    // Without an event, but the placeholder still has to follow: being silent concerns the
    // listeners, not the display.
    field->SetTextWithoutNotify("");
    EXPECT_TRUE(hint->Enabled());
}

TEST_F(InputFieldTest, SetTextNotifiesOnlyOnChangeAndKeepsToOneLineAndTheLimit) {
    field->characterLimit = 5;
    // The line break goes first, then the cut: "Код12345" becomes "Код12". Cutting first would
    // leave only "Код1".
    field->SetText("Код\n12345");
    EXPECT_EQ(field->Text(), "Код12");
    field->SetText("Код12");
    field->SetTextWithoutNotify("Друг");
    // One entry: the second call sets the same text and the third is silent.
    EXPECT_EQ(values, (std::vector<std::string>{"Код12"}));
}

TEST_F(InputFieldTest, CaretBlinksInTheLabelButNeverEntersTheText) {
    Time::SetTimeScale(0);  // blinking runs on real time
    Focus();
    host.Type("ab");
    // Moves the caret between the letters, so the label shows where it is inserted and not just
    // that it is there.
    host.PressKey(Key::Left);
    EXPECT_EQ(label->text, "a|b");
    EXPECT_EQ(field->Text(), "ab");
    // The steps add up: 25, 35 and 65 frames after the key press, which fall in the shown, hidden
    // and shown halves of the blink.
    host.Step(25);
    EXPECT_EQ(label->text, "a|b") << "still in the shown half";
    host.Step(10);
    EXPECT_EQ(label->text, "ab") << "hidden half";
    host.Step(30);
    EXPECT_EQ(label->text, "a|b") << "shown again";
    host.PressKey(Key::Enter);
    EXPECT_EQ(label->text, "ab") << "no caret once the edit ends";
    // The caret is drawn into the label alone, so no blink may have raised a change that contains
    // it.
    EXPECT_EQ(values.back(), "ab");
}

TEST_F(InputFieldTest, DeactivatingAFocusedFieldEndsTheEdit) {
    Focus();
    host.Type("Ли");
    field->GetGameObject()->SetActive(false);
    // No frame runs after the deactivation: focus, keyboard and the "end" event must all be
    // settled within that call, as an inactive field cannot count on a later update.
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(TextInputService::IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"end:Ли"}));
}

}  // namespace
