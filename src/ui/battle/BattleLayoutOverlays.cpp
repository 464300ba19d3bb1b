// What passes over the table: the float texts, the banner across the middle and the prompt bar
// of the save choice.
#include "ui/battle/BattleController.hpp"
#include "ui/battle/BattleLayout.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

void BuildBattleOverlays(GameObject* layer, BattleController* arena) {
    auto* fx = Fill("FxLayer", layer);
    Text* model = Label(Box("FloatTextTemplate", fx, {0.5f, 0.5f}, {0, 0}, {320, 100}), "Text", TextRole::Number);
    model->fontSize = model->maxSize = Type::Title;
    model->alignment = TextAnchor::MiddleCenter;
    model->wrap = false;
    arena->fxLayer = fx;
    arena->floatTextTemplate = model;

    // The banner: a dark band across the middle, never in the way of a touch.
    auto* banner = Box("Banner", layer, {0.5f, 0.5f}, {0, 40}, {1080, 330});
    MakePanel(banner, PanelStyle::Dark, Color{1, 1, 1, 0.94f})->raycastTarget = false;
    auto* group = banner->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    Text* text = Label(Fill("Label", banner, 40, 20, 40, 20), "Text", TextRole::Display);
    text->alignment = TextAnchor::MiddleCenter;
    text->wrap = true;
    text->bestFit = true;
    text->minSize = Type::Body;
    text->maxSize = Type::Display;
    text->lineSpacing = 1.1f;
    arena->banner = group;
    arena->bannerLabel = text;
    banner->SetActive(false);

    // The prompt bar over the player's hand, with its skip button: the hand cannot be played
    // during the save choice, while every lane's cards must stay in reach.
    auto* prompt = BottomBand("PromptBar", layer, 20, 184, Space::Margin);
    MakePanel(prompt, PanelStyle::Light);
    Text* promptText = Label(Fill("Label", prompt, 30, 10, 300, 10), "Text", TextRole::Body);
    promptText->alignment = TextAnchor::MiddleLeft;
    promptText->color = Palette::TextLight;  // the light panel is a mid blue: dark ink would sink into it
    promptText->fontStyle = FontStyle::Bold;
    ButtonParts skip = MakeButton(prompt, "SkipButton", ButtonStyle::Secondary, "battle.skip");
    Place(skip.object, {1, 0.5f}, {-24 - 130, 0}, {260, Space::Touch});
    arena->promptBar = prompt;
    arena->promptLabel = promptText;
    arena->promptSkipButton = skip.button;
    prompt->SetActive(false);
}

}  // namespace Tavolin::UI
