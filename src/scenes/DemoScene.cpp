// The widget showcase (--scene demo): every engine widget built from the kit, for testers and
// for looking at the look in one place.
#include "scenes/DemoScene.hpp"

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ProceduralSprites.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutElementComponent.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "ui/kit/Sky.hpp"
#include "ui/kit/Theme.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::Scenes {

using namespace Engine;
using namespace UI::Kit;
using namespace UI::Kit::Palette;

namespace {

// A stand-in for card art: a moon over a stormy sea, generated from coordinates.
std::shared_ptr<Sprite> MakeArt() {
    // Samples u and v from 0 to 1, with v growing downwards. The moon ends at v 0.46 and the sea
    // never starts above v 0.57, so the two tests cannot both hold for one point.
    return ProceduralSprites::FromFunction(256, 256, [](float u, float v) {
        float moon = std::hypot(u - 0.68f, v - 0.3f);
        if (moon < 0.16f) return Gold;
        float wave = 0.62f + 0.05f * std::sin(u * 18.f);
        // The water darkens with depth below the wave line: where that line is at 0.62, the bottom
        // edge gets (1 - 0.62) * 2.5 = 0.95, almost pure Night.
        if (v > wave) return Color::Lerp(Teal, Night, (v - wave) * 2.5f);
        return Color::Lerp(Magenta, Violet, v);
    });
}

// Keeps the demo's counters and readouts in step with the widgets.
class DemoController final : public Behaviour {
public:
    // Build owns the wiring: these point to widgets it made, and all of them must be set before
    // OnEnable runs.
    Button* play = nullptr;
    Text* clicks = nullptr;
    Slider* slider = nullptr;
    Text* sliderValue = nullptr;
    Image* ring = nullptr;
    InputField* input = nullptr;
    Text* echo = nullptr;

protected:
    // Subscribes to the three widgets, then calls Show once by hand, because Build sets the slider
    // without notifying and no event would bring the readouts its first value.
    void OnEnable() override {
        _subs += play->Clicked().Subscribe([this] { clicks->text = "Нажатий: " + std::to_string(++_count); });
        _subs += slider->ValueChanged().Subscribe([this](float v) { Show(v); });
        _subs += input->ValueChanged().Subscribe([this](const std::string& t) { echo->text = "Вы ввели: " + t; });
        Show(slider->Value());
    }
    // Without this, enabling again would add a second set of handlers and one click would count
    // twice.
    void OnDisable() override { _subs.Clear(); }

private:
    void Show(float v) {
        // Rounds to the nearest percent instead of cutting off, so 0.999 reads 100% and not 99%.
        sliderValue->text = std::to_string(int(std::lround(v * 100))) + "%";
        ring->SetFillAmount(v);
    }
    SubscriptionSet _subs;
    // Not reset on disable, so the count goes on after the controller is enabled again.
    int _count = 0;
};

// Makes the widgets from back to front and attaches the controller last, when everything it points
// to exists.
void Build(Scene&) {
    // Static, so the picture is computed on the first build only and later builds reuse it.
    static const auto art = MakeArt();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* sky = Fill("Background", canvas)->AddComponent<Image>();
    sky->sprite = WindgradSky();
    // The sky fills the canvas and is only decoration, so it must not catch pointer hits.
    sky->raycastTarget = false;

    Text* title = Label(Box("Title", canvas, {0.5f, 1}, {0, -70}, {1000, 110}), "Label", TextRole::Heading);
    title->text = "ВЕТРОГРАД · витрина интерфейса";
    title->alignment = TextAnchor::MiddleCenter;
    title->fontSize = title->maxSize = Type::Title;
    title->color = Gold;

    // --- Buttons: an active one and a disabled one ---
    auto* row = Box("Buttons", canvas, {0.5f, 1}, {0, -220}, {1000, Space::ButtonHeight});
    auto* rowLayout = row->AddComponent<HorizontalLayoutGroup>();
    rowLayout->spacing = 40;
    ButtonParts play = MakeButton(row, "Play", ButtonStyle::Primary);
    play.label->text = "ИГРАТЬ";
    ButtonParts locked = MakeButton(row, "Locked", ButtonStyle::Danger);
    locked.label->text = "ЗАКРЫТО";
    locked.button->SetInteractable(false);
    Text* clicks = Label(Box("Clicks", canvas, {0.5f, 1}, {0, -330}, {1000, 60}), "Label", TextRole::Body);
    // Same wording as the click handler, which rewrites the whole text; change both together.
    clicks->text = "Нажатий: 0";
    clicks->alignment = TextAnchor::MiddleCenter;

    // --- Slider with a radial ring that follows it ---
    SliderParts slider = MakeSlider(canvas, "Slider", {});
    Place(slider.object, {0.5f, 1}, {-110, -470}, {760, 150});
    slider.caption->text = "Громкость";
    // Nobody listens yet; DemoController reads this value on enable and shows it as 65%.
    slider.slider->SetValueWithoutNotify(0.65f);

    // The ring is three discs stacked: a full Panel disc, the Magenta one that fills, and a
    // smaller Night one on top. The visible band is (150 - 100) / 2 = 25 wide.
    auto* ringBack = Box("RingBack", canvas, {0.5f, 1}, {390, -470}, {150, 150})->AddComponent<Image>();
    ringBack->sprite = Theme::Disc();
    ringBack->color = Panel;
    auto* ring = Box("Ring", ringBack->GetGameObject(), {0.5f, 0.5f}, {0, 0}, {150, 150})->AddComponent<Image>();
    ring->sprite = Theme::Disc();
    // The fill amount set by the controller counts only for a Filled image; at 0.65 the sector
    // covers 234 degrees.
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = FillOrigin::Top;
    ring->color = Magenta;
    // Created after the ring so that it is drawn over it. It is painted, not cut out, so the sky
    // does not show through.
    auto* hole = Box("Hole", ringBack->GetGameObject(), {0.5f, 0.5f}, {0, 0}, {100, 100})->AddComponent<Image>();
    hole->sprite = Theme::Disc();
    hole->color = Night;

    // --- Input field ---
    InputParts input = MakeInput(canvas, "Input");
    Place(input.object, {0.5f, 1}, {0, -620}, {1000, Space::Touch});
    input.placeholder->text = "Введите ник (до 16 знаков)…";
    // The placeholder text promises this same limit.
    input.field->characterLimit = 16;
    Text* echo = Label(Box("Echo", canvas, {0.5f, 1}, {0, -715}, {1000, 50}), "Label", TextRole::Caption);
    echo->text = "Вы ввели: ";

    // --- A scrolling list under a mask ---
    auto* listPanel = Box("ListPanel", canvas, {0, 1}, {40, -760}, {560, 760}, {0, 1});
    MakePanel(listPanel);
    ScrollParts scroll = MakeScrollList(listPanel, "Scroll", 16);
    scroll.object->Transform()->Stretch(20, 20, 20, 20);
    const char* names[] = {"Штормовой страж", "Крабочайка", "Мшистый медведь", "Фонарный угорь",
                           "Дрон-сборщик", "Аметистовый змей", "Град-фокусник", "Мостовой изобретатель"};
    // 24 rows of 96 need at least 2304, far more than the 760 of the panel, so there is always
    // something to scroll. The eight names repeat: row 9 (i = 8) takes the first one again.
    for (int i = 0; i < 24; ++i) {
        auto* item = GameObject::Create("Item" + std::to_string(i + 1), scroll.content);
        MakePanel(item, PanelStyle::Light, i % 2 ? Magenta : Color::White());
        item->AddComponent<LayoutElement>()->preferredHeight = 96;
        Text* label = Label(item, "Label", TextRole::Body);
        label->text = std::to_string(i + 1) + ". " + names[i % 8];
        label->alignment = TextAnchor::MiddleLeft;
        label->GetGameObject()->Transform()->Stretch(24, 0, 24, 0);
    }

    // --- Pictures: art with a UV window, a round avatar, a turned card, a faded panel ---
    auto* artImage = Box("Art", canvas, {1, 1}, {-40, -760}, {400, 300}, {1, 1})->AddComponent<RawImage>();
    artImage->texture = art->texture;
    // The window is 0.8 by 0.6 of a square texture, which is 4:3 like the 400 by 300 box, so the
    // picture is not stretched.
    artImage->uvRect = Rect{0.1f, 0.15f, 0.8f, 0.6f};
    // Centred under the art: its right edge is at -40 and it is 400 wide, so its middle lies at
    // -240. The turned card uses the same x.
    auto* avatar = Box("Avatar", canvas, {1, 1}, {-240, -1130}, {220, 220}, {0.5f, 1})->AddComponent<Image>();
    avatar->sprite = art;
    avatar->type = ImageType::Round;
    auto* card = Box("TurnedCard", canvas, {1, 1}, {-240, -1400}, {240, 340}, {0.5f, 1});
    // The label is a child of the card and turns with it.
    card->Transform()->SetLocalEulerAngles({0, 45, 0});
    MakePanel(card, PanelStyle::Light, Violet);
    Text* cardLabel = Label(card, "Label", TextRole::Heading);
    cardLabel->text = "Повёрнутая карта";
    cardLabel->alignment = TextAnchor::MiddleCenter;
    cardLabel->wrap = true;

    // Anchor and pivot are both at the bottom, so 80 is the gap beneath the panel, while the other
    // widgets are measured from the top.
    auto* faded = Box("Faded", canvas, {0.5f, 0}, {0, 80}, {1000, 150}, {0.5f, 0});
    // Set on the parent, so the panel and its label fade together without changing their own
    // colours.
    faded->AddComponent<CanvasGroup>()->alpha = 0.6f;
    MakePanel(faded);
    Text* fadedLabel = Label(faded, "Label", TextRole::Body);
    fadedLabel->text = "Полупрозрачная панель: прозрачность 60 % на всё внутри";
    fadedLabel->alignment = TextAnchor::MiddleCenter;

    auto* controller = canvas->AddComponent<DemoController>();
    controller->play = play.button;
    controller->clicks = clicks;
    controller->slider = slider.slider;
    controller->sliderValue = slider.value;
    controller->ring = ring;
    controller->input = input.field;
    controller->echo = echo;
}

}  // namespace

void RegisterDemoScene() { SceneManager::Register(DemoSceneName, Build); }

}  // namespace Tavolin::Scenes
