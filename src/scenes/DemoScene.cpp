#include "scenes/DemoScene.hpp"

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ProceduralSprites.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutElementComponent.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "scenes/Palette.hpp"
#include "scenes/SceneBuild.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

namespace Tavolin::Scenes {

using namespace Engine;

namespace {

using namespace Palette;
constexpr Color Crystal = Palette::Cyan;

// This screen's own tones around the world's palette (see the art direction): Windgrad's sky, teal heroes, gold accents.
constexpr Color Night = Color::FromBytes(0x14, 0x1b, 0x2d);
constexpr Color Panel = Color::FromBytes(0x22, 0x2d, 0x47);

// Shared skins, made once per launch.
struct Skins {
    std::shared_ptr<Sprite> rounded = ProceduralSprites::RoundedRect(96, 28, Color::White());
    std::shared_ptr<Sprite> outlined = ProceduralSprites::RoundedRect(96, 28, Color::White(), 5, Gold);
    std::shared_ptr<Sprite> disc = ProceduralSprites::Disc(128, Color::White());
    std::shared_ptr<Sprite> sky = ProceduralSprites::VerticalGradient(64, 256, Crystal, Violet);
    // A stand-in for card art: a moon over a stormy sea, generated from coordinates.
    std::shared_ptr<Sprite> art = ProceduralSprites::FromFunction(256, 256, [](float u, float v) {
        float moon = std::hypot(u - 0.68f, v - 0.3f);
        if (moon < 0.16f) return Gold;
        float wave = 0.62f + 0.05f * std::sin(u * 18.f);
        if (v > wave) return Color::Lerp(Teal, Night, (v - wave) * 2.5f);
        return Color::Lerp(Magenta, Violet, v);
    });
};

Text* Label(GameObject* parent, const std::string& text, float size, TextAnchor align = TextAnchor::MiddleCenter,
            FontStyle style = FontStyle::Regular) {
    auto* go = GameObject::Create("Label", parent);
    go->Transform()->Stretch(16, 8, 16, 8);
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = align;
    label->fontStyle = style;
    return label;
}

Image* Sliced(GameObject* go, const std::shared_ptr<Sprite>& sprite, Color color) {
    auto* image = go->AddComponent<Image>();
    image->sprite = sprite;
    image->type = ImageType::Sliced;
    image->color = color;
    return image;
}

Button* MakeButton(GameObject* parent, const char* name, const std::string& caption, const Skins& skins, Color color) {
    auto* go = GameObject::Create(name, parent);
    Sliced(go, skins.outlined, color);
    auto* button = go->AddComponent<Button>();
    button->pressedScale = 0.94f;
    Label(go, caption, 44, TextAnchor::MiddleCenter, FontStyle::Bold);
    return button;
}

// Keeps the demo's counters and readouts in step with the widgets.
class DemoController final : public Behaviour {
public:
    Button* play = nullptr;
    Text* clicks = nullptr;
    Slider* slider = nullptr;
    Text* sliderValue = nullptr;
    Image* ring = nullptr;
    InputField* input = nullptr;
    Text* echo = nullptr;

protected:
    void OnEnable() override {
        _subs += play->Clicked().Subscribe([this] { clicks->text = "Нажатий: " + std::to_string(++_count); });
        _subs += slider->ValueChanged().Subscribe([this](float v) { Show(v); });
        _subs += input->ValueChanged().Subscribe([this](const std::string& t) { echo->text = "Вы ввели: " + t; });
        Show(slider->Value());
    }
    void OnDisable() override { _subs.Clear(); }

private:
    void Show(float v) {
        sliderValue->text = "Громкость: " + std::to_string(int(std::lround(v * 100))) + "%";
        ring->SetFillAmount(v);
    }
    SubscriptionSet _subs;
    int _count = 0;
};

void Build(Scene&) {
    static const Skins skins;
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* background = GameObject::Create("Background", canvas);
    background->Transform()->Stretch();
    auto* sky = background->AddComponent<Image>();
    sky->sprite = skins.sky;
    sky->color = Color{0.35f, 0.4f, 0.55f, 1};
    sky->raycastTarget = false;

    auto* title = Box("Title", canvas, {0.5f, 1}, {0, -70}, {1000, 110});
    Label(title, "ВЕТРОГРАД · витрина интерфейса", 60, TextAnchor::MiddleCenter, FontStyle::Bold)->color = Gold;

    // --- Buttons: an active one and a disabled one ---
    auto* row = Box("Buttons", canvas, {0.5f, 1}, {0, -220}, {1000, 140});
    auto* rowLayout = row->AddComponent<HorizontalLayoutGroup>();
    rowLayout->spacing = 40;
    Button* play = MakeButton(row, "Play", "ИГРАТЬ", skins, Teal);
    Button* locked = MakeButton(row, "Locked", "ЗАКРЫТО", skins, Crimson);
    locked->SetInteractable(false);
    auto* clicksBox = Box("Clicks", canvas, {0.5f, 1}, {0, -330}, {1000, 60});
    Text* clicks = Label(clicksBox, "Нажатий: 0", 36);

    // --- Slider with a radial ring that follows it ---
    auto* sliderObject = Box("Slider", canvas, {0.5f, 1}, {-110, -440}, {760, 56});
    Sliced(sliderObject, skins.rounded, Panel);
    auto* fill = GameObject::Create("Fill", sliderObject);
    fill->Transform()->Stretch();  // the slider moves its right anchor; the edges stay on the anchors
    Sliced(fill, skins.rounded, Teal)->raycastTarget = false;
    auto* handle = Box("Handle", sliderObject, {0, 0.5f}, {0, 0}, {88, 88});
    auto* handleImage = handle->AddComponent<Image>();
    handleImage->sprite = skins.disc;
    handleImage->color = Gold;
    auto* slider = sliderObject->AddComponent<Slider>();
    slider->fillRect = fill->Transform();
    slider->handleRect = handle->Transform();
    slider->SetValueWithoutNotify(0.65f);
    auto* sliderLabelBox = Box("SliderValue", canvas, {0.5f, 1}, {-110, -510}, {760, 56});
    Text* sliderValue = Label(sliderLabelBox, "", 32, TextAnchor::MiddleLeft);

    auto* ringBack = Box("RingBack", canvas, {0.5f, 1}, {390, -470}, {150, 150});
    auto* ringBackImage = ringBack->AddComponent<Image>();
    ringBackImage->sprite = skins.disc;
    ringBackImage->color = Panel;
    auto* ringObject = Box("Ring", ringBack, {0.5f, 0.5f}, {0, 0}, {150, 150});
    auto* ring = ringObject->AddComponent<Image>();
    ring->sprite = skins.disc;
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = FillOrigin::Top;
    ring->color = Magenta;
    auto* hole = Box("Hole", ringBack, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* holeImage = hole->AddComponent<Image>();
    holeImage->sprite = skins.disc;
    holeImage->color = Night;

    // --- Input field ---
    auto* inputObject = Box("Input", canvas, {0.5f, 1}, {0, -620}, {1000, 110});
    Sliced(inputObject, skins.rounded, Color{1, 1, 1, 0.95f});
    auto* input = inputObject->AddComponent<InputField>();
    Text* inputText = Label(inputObject, "", 42, TextAnchor::MiddleLeft);
    inputText->color = Night;
    inputText->GetGameObject()->SetName("Text");
    Text* placeholder = Label(inputObject, "Введите ник (до 16 знаков)…", 42, TextAnchor::MiddleLeft);
    placeholder->color = Color{0.3f, 0.33f, 0.45f, 0.8f};
    placeholder->GetGameObject()->SetName("Placeholder");
    input->textComponent = inputText;
    input->placeholder = placeholder;
    input->characterLimit = 16;
    auto* echoBox = Box("Echo", canvas, {0.5f, 1}, {0, -705}, {1000, 50});
    Text* echo = Label(echoBox, "Вы ввели: ", 30, TextAnchor::MiddleLeft);

    // --- A scrolling list of cards under a mask ---
    auto* scroll = Box("Scroll", canvas, {0, 1}, {40, -760}, {560, 760}, {0, 1});
    Sliced(scroll, skins.rounded, Panel);
    scroll->AddComponent<RectMask>();
    auto* content = GameObject::Create("Content", scroll);
    auto* ct = content->Transform();
    ct->SetAnchors({0, 1}, {1, 1});
    ct->SetPivot({0.5f, 1});
    ct->SetSizeDelta({0, 0});
    auto* list = content->AddComponent<VerticalLayoutGroup>();
    list->padding = {20, 20, 20, 20};
    list->spacing = 16;
    list->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    const char* names[] = {"Штормовой страж", "Крабочайка", "Мшистый медведь", "Фонарный угорь",
                           "Дрон-сборщик", "Аметистовый змей", "Град-фокусник", "Мостовой изобретатель"};
    for (int i = 0; i < 24; ++i) {
        auto* item = GameObject::Create("Item" + std::to_string(i + 1), content);
        Sliced(item, skins.rounded, i % 2 ? Violet : Teal.WithAlpha(0.85f));
        item->AddComponent<LayoutElement>()->preferredHeight = 96;
        Label(item, std::to_string(i + 1) + ". " + names[i % 8], 36, TextAnchor::MiddleLeft);
    }
    auto* scrollRect = scroll->AddComponent<ScrollRect>();
    scrollRect->content = ct;
    scrollRect->horizontal = false;

    // --- Pictures: art with a UV window, a round avatar, a turned card, a faded panel ---
    auto* artObject = Box("Art", canvas, {1, 1}, {-40, -760}, {400, 300}, {1, 1});
    auto* art = artObject->AddComponent<RawImage>();
    art->texture = skins.art->texture;
    art->uvRect = Rect{0.1f, 0.15f, 0.8f, 0.6f};
    auto* avatarObject = Box("Avatar", canvas, {1, 1}, {-240, -1130}, {220, 220}, {0.5f, 1});
    auto* avatar = avatarObject->AddComponent<Image>();
    avatar->sprite = skins.art;
    avatar->type = ImageType::Round;
    auto* card = Box("TurnedCard", canvas, {1, 1}, {-240, -1400}, {240, 340}, {0.5f, 1});
    card->Transform()->SetLocalEulerAngles({0, 45, 0});
    Sliced(card, skins.outlined, Violet);
    Label(card, "Повёрнутая карта", 34, TextAnchor::MiddleCenter, FontStyle::Bold);

    auto* faded = Box("Faded", canvas, {0.5f, 0}, {0, 80}, {1000, 150}, {0.5f, 0});
    faded->AddComponent<CanvasGroup>()->alpha = 0.6f;
    Sliced(faded, skins.rounded, Night);
    Label(faded, "Полупрозрачная панель: прозрачность 60 % на всё внутри", 34);

    auto* controller = canvas->AddComponent<DemoController>();
    controller->play = play;
    controller->clicks = clicks;
    controller->slider = slider;
    controller->sliderValue = sliderValue;
    controller->ring = ring;
    controller->input = input;
    controller->echo = echo;
}

}  // namespace

void RegisterDemoScene() { SceneManager::Register(DemoSceneName, Build); }

}  // namespace Tavolin::Scenes
