// The battle's panels: the grid of the player's pile, the pause panel with both volumes, and the
// result.
#include "ui/battle/BattleController.hpp"
#include "ui/battle/BattleLayout.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {
// A panel over the whole battle: a dimming backdrop that takes every touch, and a window.
GameObject* Window(GameObject* layer, const char* name, Vec2 size, GameObject** panel) {
    *panel = Fill(name, layer);
    // The dimming image sits on the panel root, so the window, being a child, draws over it and
    // one SetActive on the root shows or hides both.
    auto* dim = (*panel)->AddComponent<Image>();
    dim->color = Palette::Shadow.WithAlpha(0.7f);
    auto* window = Box("Window", *panel, {0.5f, 0.5f}, {0, 0}, size);
    MakePanel(window);
    (*panel)->SetActive(false);
    // The caller gets two objects: the window to fill with content, and through the pointer the
    // root to hand to the controller. The root is already inactive, so the content is built while
    // hidden.
    return window;
}

// Without a key the title gets no text here. The pile and the result use it that way and pass
// their titles to the controller.
Text* WindowTitle(GameObject* window, std::string_view key = {}) {
    Text* title = Label(TopBand("Title", window, -30, 90, 40), "Text", TextRole::Title, key);
    title->alignment = TextAnchor::MiddleCenter;
    return title;
}
}  // namespace

void BuildBattlePanels(GameObject* layer, BattleController* arena) {
    // The pile's grid.
    GameObject* grid = nullptr;
    GameObject* gridWindow = Window(layer, "DeckGridPanel", {1020, 1640}, &grid);
    arena->deckGridTitle = WindowTitle(gridWindow);
    ButtonParts close = MakeIconButton(gridWindow, "CloseButton", "Sprites/Nav/Close", Space::Touch);
    // The title band starts 30 down and is 90 high, so its middle is at 75, and the button is
    // centred on the same line.
    Place(close.object, {1, 1}, {-80, -75}, {Space::Touch, Space::Touch});
    ScrollParts scroll = MakeScrollList(gridWindow, "Cards");
    // The 150 kept free at the top clears the title, which ends at 120.
    scroll.object->Transform()->Stretch(20, 20, 20, 150);
    // The grid below must be what places the cards; a vertical layout left on the same content
    // would arrange the same children as well.
    if (auto* column = scroll.content->GetComponent<VerticalLayoutGroup>()) Object::Destroy(column);
    auto* cells = scroll.content->AddComponent<GridLayoutGroup>();
    // The size is read from the controller while building, so it has to be set before
    // BuildBattleLayer runs.
    cells->SetCellSize(arena->deckGridCardSize);
    cells->SetSpacing({Space::Gap, Space::Gap});
    cells->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // A row takes three card widths plus four gaps, two between the cards and two as padding, and
    // has to fit the 980 left inside the window's side insets.
    cells->SetConstraintCount(3);
    cells->SetPadding({Space::Gap, Space::Gap, Space::Gap, Space::Gap});
    cells->SetChildAlignment(TextAnchor::UpperCenter);
    arena->deckGridPanel = grid;
    arena->deckGridContent = scroll.content;
    arena->deckGridCloseButton = close.button;

    // Pause.
    GameObject* pause = nullptr;
    GameObject* pauseWindow = Window(layer, "PausePanel", {Space::PopupWidth, 900}, &pause);
    WindowTitle(pauseWindow, "battle.pause");
    SliderParts music = MakeSlider(pauseWindow, "MusicSlider", "battle.music");
    // Hung by its top edge, this slider covers 200 to 350 from the window's top and the next one
    // 380 to 530.
    Place(music.object, {0.5f, 1}, {0, -200}, {800, 150}, {0.5f, 1});
    SliderParts sfx = MakeSlider(pauseWindow, "SfxSlider", "battle.sfx");
    Place(sfx.object, {0.5f, 1}, {0, -380}, {800, 150}, {0.5f, 1});
    ButtonParts resume = MakeButton(pauseWindow, "ContinueButton", ButtonStyle::Primary, "battle.continue");
    // One button height and one gap above the exit button, which starts at 60. The sliders end 370
    // above the window's bottom, so two button heights and the gap must stay within 310.
    Place(resume.object, {0.5f, 0}, {0, 60 + Space::ButtonHeight + Space::Gap}, {700, Space::ButtonHeight}, {0.5f, 0});
    ButtonParts exit = MakeButton(pauseWindow, "ExitButton", ButtonStyle::Danger, "battle.exit");
    Place(exit.object, {0.5f, 0}, {0, 60}, {700, Space::ButtonHeight}, {0.5f, 0});
    arena->pausePanel = pause;
    arena->musicSlider = music.slider;
    arena->musicValue = music.value;
    arena->sfxSlider = sfx.slider;
    arena->sfxValue = sfx.value;
    arena->continueButton = resume.button;
    arena->exitButton = exit.button;

    // The result.
    GameObject* result = nullptr;
    GameObject* resultWindow = Window(layer, "ResultPanel", {Space::PopupWidth, 760}, &result);
    Text* title = WindowTitle(resultWindow);
    title->fontSize = title->maxSize = Type::Display;
    title->color = Palette::Gold;
    // The insets leave the text 390 of the window's 760. The lower 220 keeps it clear of the
    // button, which starts at 60, as long as a button is no higher than 160.
    Text* body = Label(Fill("Body", resultWindow, 60, 220, 60, 150), "Text", TextRole::Body);
    body->alignment = TextAnchor::MiddleCenter;
    body->lineSpacing = 1.2f;
    ButtonParts ok = MakeButton(resultWindow, "ResultButton", ButtonStyle::Primary, "battle.to_menu");
    Place(ok.object, {0.5f, 0}, {0, 60}, {700, Space::ButtonHeight}, {0.5f, 0});
    arena->resultPanel = result;
    arena->resultTitle = title;
    arena->resultBody = body;
    // This window has no close icon, so this is the one button it offers.
    arena->resultButton = ok.button;
}

}  // namespace Tavolin::UI
