// Popups, the toast, tab groups and the widget helpers: animation ends and reversal, one-shot
// callbacks, default captions, toast replacement, tab selection, press feedback and skin scale.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RectTransform.hpp"
#include "engine/render/ProceduralSprites.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/base/ButtonSkinScaler.hpp"
#include "ui/base/ConfirmPopup.hpp"
#include "ui/base/MessagePopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/base/PressFeedback.hpp"
#include "ui/base/TabGroup.hpp"
#include "ui/base/Toast.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/shell/MenuTestSupport.hpp"

namespace Tavolin::Tests {
namespace {

using namespace Engine;

// The real popups of the main scene, on a profile that has had its welcome.
class PopupTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        Load();
        // The welcome question is the first thing on screen; answer it and let it close.
        TapPath("Canvas/Popups/ConfirmPopup/Window/Area/CancelButton");
        host.StepSeconds(0.3);
        confirm = UI::Popups::Confirm();
        message = UI::Popups::Message();
        ASSERT_NE(confirm, nullptr);
        ASSERT_NE(message, nullptr);
        // Drops the sounds made while the welcome was answered, so that Played counts only what a
        // test causes.
        Audio::Null()->ClearPlays();
    }
    static float Alpha(UI::PopupBase* popup) { return popup->GetComponent<CanvasGroup>()->alpha; }

    UI::ConfirmPopup* confirm = nullptr;
    UI::MessagePopup* message = nullptr;
};

// Alpha starts at 0 and scale at 0.9, and both must reach exactly 1 although the time scale is 0.
// Four steps land inside the animation, and 0.15 s more is past its end.
TEST_F(PopupTest, OpeningFadesAndScalesInOnRealTime) {
    Time::SetTimeScale(0);  // a paused battle does not stop popups
    message->Show("T", "B");
    EXPECT_TRUE(message->IsOpen());
    EXPECT_EQ(Alpha(message), 0.f);
    EXPECT_FLOAT_EQ(message->window->LocalScale().x, 0.9f);
    host.Step(4);
    EXPECT_GT(Alpha(message), 0.2f);
    EXPECT_LT(Alpha(message), 1.f);
    host.StepSeconds(0.15);
    EXPECT_EQ(Alpha(message), 1.f);
    EXPECT_EQ(message->window->LocalScale().x, 1.f);
    Time::SetTimeScale(1);
}

// A closing popup stops taking touches at once but counts as open until its animation ends.
// Showing it again in that time starts the opening from alpha 0, and the interrupted close must
// not finish later and hide it, which the last 0.3 s would reveal.
TEST_F(PopupTest, CloseOnAClosedPopupDoesNothingAndOpenReversesAClose) {
    message->Close();
    host.Step();
    EXPECT_FALSE(message->IsOpen());

    message->Show("T", "B");
    host.StepSeconds(0.2);
    message->Close();
    host.Step(3);
    EXPECT_TRUE(message->IsOpen());  // still open while it closes
    EXPECT_FALSE(message->GetComponent<CanvasGroup>()->blocksRaycasts);
    message->Show("T", "B");
    EXPECT_EQ(Alpha(message), 0.f);  // opening starts from its own end, whatever was reached
    host.StepSeconds(0.3);
    EXPECT_TRUE(message->IsOpen());
    EXPECT_EQ(Alpha(message), 1.f);
    EXPECT_EQ(message->window->LocalScale().x, 1.f);
}

// Captions left empty fall back to the localized defaults. The text that reaches the labels has
// "ё" replaced by "е", so it is compared with the converted form, not with what was passed in.
TEST_F(PopupTest, EmptyCaptionsReadTheDefaultsAndYoBecomesYe) {
    confirm->Show({.titleText = "Вопрос", .bodyText = "Ёж идёт"});
    EXPECT_EQ(confirm->confirmLabel->text, Loc::Get("common.yes"));
    EXPECT_EQ(confirm->cancelLabel->text, Loc::Get("common.cancel"));
    EXPECT_EQ(confirm->body->text, "Еж идет");
    message->Show("Заголовок", "Всё");
    EXPECT_EQ(message->okLabel->text, Loc::Get("common.ok"));
    EXPECT_EQ(message->body->text, "Все");
}

// The second tap comes while the popup is closing and must not run a callback again. Both counters
// are checked, so an answer that also ran the other callback would fail.
TEST_F(PopupTest, EachAnswerRunsOnlyItsOwnCallbackOnce) {
    struct Case {
        const char* button;
        int confirms, cancels;
    };
    for (Case c : {Case{"ConfirmButton", 1, 0}, Case{"CancelButton", 0, 1}}) {
        int confirms = 0, cancels = 0;
        confirm->Show({.onConfirm = [&] { ++confirms; }, .onCancel = [&] { ++cancels; }});
        host.StepSeconds(0.2);
        const std::string path = std::string("Canvas/Popups/ConfirmPopup/Window/Area/") + c.button;
        TapPath(path);
        TapPath(path);  // during the closing animation
        host.StepSeconds(0.3);
        EXPECT_EQ(confirms, c.confirms) << c.button;
        EXPECT_EQ(cancels, c.cancels) << c.button;
        EXPECT_FALSE(confirm->IsOpen());
    }
}

// The callback shows the same popup that is being answered, and that Show has to win over the
// close which the first answer brings: the popup stays open with title "2" and still takes an
// answer 0.3 s later.
TEST_F(PopupTest, ACallbackMayAskTheNextQuestion) {
    bool second = false;
    confirm->Show({.titleText = "1", .onConfirm = [&] {
                       confirm->Show({.titleText = "2", .onConfirm = [&] { second = true; }});
                   }});
    host.StepSeconds(0.2);
    TapPath("Canvas/Popups/ConfirmPopup/Window/Area/ConfirmButton");
    EXPECT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->title->text, "2");
    host.StepSeconds(0.3);
    TapPath("Canvas/Popups/ConfirmPopup/Window/Area/ConfirmButton");
    EXPECT_TRUE(second);
}

// Both buttons lead to the same callback, and each must run it once. The counter is new in each
// round, so one way of closing cannot hide a failure of the other.
TEST_F(PopupTest, MessageCallbackRunsOnceWhicheverWayItCloses) {
    for (const char* way : {"Window/Area/OkButton", "Window/CloseButton"}) {
        int closed = 0;
        message->Show("T", "B", {}, [&] { ++closed; });
        host.StepSeconds(0.2);
        TapPath(std::string("Canvas/Popups/MessagePopup/") + way);
        host.StepSeconds(0.3);
        EXPECT_EQ(closed, 1) << way;
    }
}

// The tab's Button lies under the open popup. If the popup let touches through, the tap would
// raise the counter to 1.
TEST_F(PopupTest, PopupsCoverWhatLiesBeneath) {
    message->Show("T", "B");
    host.StepSeconds(0.2);
    int clicks = 0;
    auto sub = FindComponent<Button>("Canvas/NavBar/CollectionScreenTab")->Clicked().Subscribe([&] { ++clicks; });
    TapPath("Canvas/NavBar/CollectionScreenTab");
    EXPECT_EQ(clicks, 0);
}

// ShowError takes a localization key, not finished text, and the toast shows what Loc::Get returns
// for it.
TEST_F(PopupTest, ErrorsPlayTheErrorSoundAndShowTheirText) {
    auto* toast = UI::Toast::Instance();
    ASSERT_NE(toast, nullptr);
    UI::Popups::ShowError("error.not_enough_crystals");
    EXPECT_EQ(Played("Error"), 1);
    EXPECT_EQ(toast->label->text, Loc::Get("error.not_enough_crystals"));
}

// The second toast comes 1 s into the first, which alone would be gone about 1.25 s later. Full
// alpha after 1.85 s therefore shows that the time started anew; at 2.3 s it is over.
TEST_F(PopupTest, ANewToastReplacesTheOldAndGetsTheFullTime) {
    auto* toast = UI::Toast::Instance();
    auto* group = toast->group;
    UI::Toast::Show("first");
    EXPECT_EQ(group->alpha, 0.f);  // the first frame shows nothing yet
    EXPECT_FALSE(group->blocksRaycasts);
    host.StepSeconds(1);
    UI::Toast::Show("second");
    EXPECT_EQ(toast->label->text, "second");
    // Fade in, 1.8 s in full, fade out: visible until about 2.25 s after the second toast.
    host.StepSeconds(1.85);
    EXPECT_EQ(group->alpha, 1.f);
    host.StepSeconds(0.45);
    EXPECT_EQ(group->alpha, 0.f);
    EXPECT_FALSE(toast->IsShowing());
}

TEST_F(PopupTest, AToastGoesAtOnceWhenTheLanguageChanges) {
    auto* toast = UI::Toast::Instance();
    // Sets the starting language explicitly, so that the switch to English below is a real change.
    Loc::SetLanguage(Data::GameLanguage::Russian);
    UI::Toast::Show(Loc::Get("profile.avatar_changed"));
    host.StepSeconds(0.5);
    ASSERT_EQ(toast->group->alpha, 1.f);
    Loc::SetLanguage(Data::GameLanguage::English);
    EXPECT_EQ(toast->group->alpha, 0.f);
    EXPECT_FALSE(toast->IsShowing());
    // The extra half second shows that the cut-off animation does not bring the alpha back after
    // the toast was hidden.
    host.StepSeconds(0.5);
    EXPECT_EQ(toast->group->alpha, 0.f);
    UI::Toast::Show("next");  // the toast still works after
    host.StepSeconds(0.5);
    EXPECT_EQ(toast->group->alpha, 1.f);
}

// No scene is loaded, so there is no toast to carry the text and Show writes it to the log
// instead. The ASSERT guards back(), which needs at least one line.
TEST(ToastWithoutScene, GoesToTheLog) {
    LogCapture log;
    UI::Toast::Show("Нет тоста");
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().text.find("[Toast] Нет тоста"), std::string::npos);
}

// --- Tab groups and helpers, on small trees of their own ---

// The shipped configuration for its sounds, and a bare canvas.
class WidgetHelperTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        Services::GameServices::Initialize();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        host.Step();
        Audio::Null()->ClearPlays();
    }

    GameObject* canvas = nullptr;
};

TEST_F(WidgetHelperTest, TabGroupSelectsTheFirstTabSilentlyAndIgnoresTheRest) {
    auto* root = GameObject::Create("Tabs", canvas);
    // The root stays inactive until the tabs are filled in and the listener is subscribed, because
    // activation is what selects tab 0 and raises TabChanged. Any earlier, there would be no tabs
    // to select and nobody to record the event.
    root->SetActive(false);
    auto* tabs = root->AddComponent<UI::TabGroup>();
    for (int i = 0; i < 3; ++i) {
        auto* content = GameObject::Create("Content" + std::to_string(i), root);
        auto* label = GameObject::Create("Label" + std::to_string(i), root)->AddComponent<Text>();
        tabs->tabs.push_back({.content = content, .label = label});
    }
    std::vector<int> changes;
    auto sub = tabs->TabChanged().Subscribe([&](int i) { changes.push_back(i); });
    root->SetActive(true);
    EXPECT_EQ(tabs->Current(), 0);
    EXPECT_TRUE(tabs->tabs[0].content->ActiveSelf());
    EXPECT_FALSE(tabs->tabs[1].content->ActiveSelf());
    EXPECT_EQ(changes, std::vector<int>{0});

    Audio::Null()->ClearPlays();
    // The current tab and indices outside 0 to 2 are ignored: the recorded changes stay at {0},
    // and the single "Tab" sound counted at the end belongs to Select(2).
    tabs->Select(0);
    tabs->Select(-1);
    tabs->Select(3);
    EXPECT_EQ(tabs->Current(), 0);
    EXPECT_EQ(changes, std::vector<int>{0});
    tabs->Select(2);
    EXPECT_EQ(changes, (std::vector<int>{0, 2}));
    EXPECT_TRUE(tabs->tabs[2].content->ActiveSelf());
    EXPECT_FALSE(tabs->tabs[0].content->ActiveSelf());
    EXPECT_EQ(tabs->tabs[2].label->color, tabs->activeLabelColor);
    EXPECT_EQ(tabs->tabs[0].label->color, tabs->inactiveLabelColor);
    EXPECT_EQ(Played("Tab"), 1);  // for the change only
}

// A button of 300 × 120 with press feedback at the canvas centre.
struct PressTarget {
    GameObject* object;
    // Null when the target was made without interactive.
    Button* button;
    UI::PressFeedback* feedback;
};
PressTarget MakePressTarget(GameObject* parent, bool interactive) {
    auto* object = GameObject::Create("Pressable", parent);
    object->Transform()->SetSizeDelta({300, 120});
    object->AddComponent<Image>();
    Button* button = interactive ? object->AddComponent<Button>() : nullptr;
    auto* feedback = object->AddComponent<UI::PressFeedback>();
    return {object, button, feedback};
}

// The scale is 0.94 one frame after the press and back at 1 one frame after the release. Both
// happen at the button's centre, so they make a full click with one sound.
TEST_F(WidgetHelperTest, PressFeedbackShrinksWhileHeldAndClicksOnRelease) {
    PressTarget target = MakePressTarget(canvas, true);
    host.Step();
    Vec2 centre = TestHost::CenterOf(target.object);
    host.Events().PointerDown(0, centre);
    host.Step();
    EXPECT_FLOAT_EQ(target.object->Transform()->LocalScale().x, 0.94f);
    host.Events().PointerUp(0, centre);
    host.Step();
    EXPECT_FLOAT_EQ(target.object->Transform()->LocalScale().x, 1.f);
    EXPECT_EQ(Played("Click"), 1);
}

TEST_F(WidgetHelperTest, PressFeedbackIgnoresADisabledButtonAndAFingerThatSlidesOff) {
    PressTarget target = MakePressTarget(canvas, true);
    target.button->SetInteractable(false);
    host.Tap(target.object);
    host.Step(2);
    EXPECT_FLOAT_EQ(target.object->Transform()->LocalScale().x, 1.f);
    EXPECT_TRUE(Audio::Null()->Plays().empty());

    target.button->SetInteractable(true);
    Vec2 centre = TestHost::CenterOf(target.object);
    host.Events().PointerDown(0, centre);
    host.Step();
    // The button reaches 60 units above and below its centre, so a move of 400 is well off it. The
    // scale returns to 1 while the finger is still down, and the release out there makes no sound.
    host.Events().PointerMove(0, centre + Vec2{0, 400});
    host.Step();
    EXPECT_FLOAT_EQ(target.object->Transform()->LocalScale().x, 1.f);
    host.Events().PointerUp(0, centre + Vec2{0, 400});
    host.Step();
    EXPECT_TRUE(Audio::Null()->Plays().empty());
}

// With no Button to ask, Interactable answers true, and a tap plays the same click.
TEST_F(WidgetHelperTest, AWidgetWithoutAButtonCountsAsInteractable) {
    PressTarget target = MakePressTarget(canvas, false);
    host.Step();
    EXPECT_TRUE(target.feedback->Interactable());
    host.Tap(target.object);
    host.Step(2);
    EXPECT_EQ(Played("Click"), 1);
}

TEST_F(WidgetHelperTest, SkinScalerKeepsTheBorderAShareOfTheHeight) {
    auto* object = GameObject::Create("Skinned", canvas);
    // Inactive until sprite, type and size are in place, since activation alone makes the scaler
    // set its first multiplier.
    object->SetActive(false);
    auto* image = object->AddComponent<Image>();
    image->sprite = ProceduralSprites::RoundedRect(60, 20, Color::White());
    image->type = ImageType::Sliced;
    auto* scaler = object->AddComponent<UI::ButtonSkinScaler>();
    object->Transform()->SetSizeDelta({300, 120});
    object->SetActive(true);
    EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier, 0.5f);
    object->Transform()->SetSizeDelta({300, 1});
    scaler->Apply();
    EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier, 0.5f);  // too thin to judge: left alone
    object->Transform()->SetSizeDelta({300, 240});
    host.Step(2);  // a size change reaches the scaler by the next frame
    EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier, 0.25f);
}

// Digits are read in pairs as red, green and blue over 255: "9e" is 158 and "38" is 56, with alpha
// 1. Upper case works too, and a character that is not a hex digit gives white.
TEST(UIStyleHex, ReadsSixHexDigits) {
    Color green = UI::UIStyle::Hex("009e38");
    EXPECT_EQ(green, (Color{0, 158 / 255.f, 56 / 255.f, 1}));
    EXPECT_EQ(UI::UIStyle::Hex("FFD84A"), UI::UIStyle::Gold);
    EXPECT_EQ(UI::UIStyle::Hex("zz0000"), Color::White());
    EXPECT_EQ(UI::UIStyle::Dim, (Color{0, 0, 0, 0.75f}));
}

}  // namespace
}  // namespace Tavolin::Tests
