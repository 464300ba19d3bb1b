// Factories for the widgets every screen repeats: labels, buttons, panels, chips, badges,
// sliders, input fields, scroll lists and the popup window. Each builds the objects, skins
// them from the theme and wires press feedback; screens then only place and name them.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "ui/kit/Theme.hpp"

namespace Tavolin::Engine {
class Button;
class CanvasGroup;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Scrollbar;
class Slider;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {
class LocalizedText;
}

namespace Tavolin::UI::Kit {

using Engine::GameObject;
using Engine::Vec2;

// --- Placement ---
// An object of a fixed size placed at `position` from one anchor point of its parent.
GameObject* Box(std::string name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
// Gives an existing object a fixed size at `position` from one anchor point of its parent.
GameObject* Place(GameObject* object, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
// An object filling its parent, less the insets.
GameObject* Fill(std::string name, GameObject* parent, float left = 0, float bottom = 0, float right = 0, float top = 0);
// A band across the parent's width at the top (y < 0 moves it down) or the bottom.
GameObject* TopBand(std::string name, GameObject* parent, float y, float height, float inset = 0);
GameObject* BottomBand(std::string name, GameObject* parent, float y, float height, float inset = 0);

// --- Text ---
enum class TextRole {
    Display,  // screen titles: bold, upper case
    Title,    // popup titles: bold, upper case
    Heading,  // section headings: bold
    Body,     // running text, wraps
    Caption,  // small explanations
    Number,   // counters and prices: bold
    Button,   // button captions: bold, upper case
};
// A label filling its parent. With a key the text is localized and follows the language;
// without one the screen fills it.
Engine::Text* Label(GameObject* parent, std::string name, TextRole role, std::string_view key = {});
// The localization of a label made with a key, for arguments ("{0} / {1}").
LocalizedText* Localized(Engine::Text* label);

// --- Buttons ---
enum class ButtonStyle { Primary, Secondary, Danger, Quiet };
struct ButtonParts {
    GameObject* object = nullptr;
    Engine::Button* button = nullptr;
    Engine::Image* skin = nullptr;
    Engine::Text* label = nullptr;
};
// A skinned button with a caption, press feedback and the click sound.
ButtonParts MakeButton(GameObject* parent, std::string name, ButtonStyle style, std::string_view key = {});
// A round icon button (close cross, back arrow, settings); the icon is tinted `tint`.
ButtonParts MakeIconButton(GameObject* parent, std::string name, const std::string& iconPath, float diameter,
                           Color disc = Palette::Panel, Color tint = Palette::TextLight);

// --- Panels, chips, badges ---
enum class PanelStyle { Dark, Light };
Engine::Image* MakePanel(GameObject* object, PanelStyle style = PanelStyle::Dark, Color tint = Color::White());
ButtonParts MakeChip(GameObject* parent, std::string name, std::string_view key = {});
// Shows a chip as chosen or not.
void SetChipSelected(const ButtonParts& chip, bool selected);
// A small round badge with a number or a short word on it.
Engine::Text* MakeBadge(GameObject* parent, std::string name, Color color, float diameter = 64);

// --- Slider with its value ---
struct SliderParts {
    GameObject* object = nullptr;
    Engine::Slider* slider = nullptr;
    Engine::Text* caption = nullptr;
    Engine::Text* value = nullptr;
};
// A caption above a track with a fill and a handle, and the value at the right.
SliderParts MakeSlider(GameObject* parent, std::string name, std::string_view captionKey);

// --- Input field ---
struct InputParts {
    GameObject* object = nullptr;
    Engine::InputField* field = nullptr;
    Engine::Text* text = nullptr;
    Engine::Text* placeholder = nullptr;
};
InputParts MakeInput(GameObject* parent, std::string name, std::string_view placeholderKey = {});

// --- Vertical scroll list ---
struct ScrollParts {
    GameObject* object = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;  // children stack top to bottom with the theme's gap
    Engine::Scrollbar* scrollbar = nullptr;
};
ScrollParts MakeScrollList(GameObject* parent, std::string name, float spacing = Space::Gap);

// --- Screens ---
struct ScreenParts {
    GameObject* root = nullptr;   // fills the area between the user bar and the navigation bar
    Engine::Text* title = nullptr;
    GameObject* body = nullptr;   // a rounded panel under the title
};
ScreenParts MakeScreenFrame(GameObject* parent, std::string name, std::string_view titleKey);

// --- Popup window ---
struct PopupParts {
    GameObject* root = nullptr;     // full screen: carries the popup's component and group
    Engine::CanvasGroup* group = nullptr;
    Engine::Image* backdrop = nullptr;  // dims and catches touches meant for what lies beneath
    GameObject* window = nullptr;   // the panel that scales while opening
    Engine::Text* title = nullptr;
    GameObject* body = nullptr;     // the window's area below the title row
    ButtonParts close;              // the cross at the top right; hidden when not wanted
};
// A popup named `name` over the whole canvas, its window of `size` centred.
PopupParts MakePopupWindow(GameObject* parent, std::string name, Vec2 size, bool closeCross = true);

}  // namespace Tavolin::UI::Kit
