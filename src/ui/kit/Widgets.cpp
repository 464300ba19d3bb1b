// The kit's factories. Sizes and colours come from the theme; a caller only places the result.
#include "ui/kit/Widgets.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "localization/LocalizedText.hpp"
#include "ui/base/ButtonSkinScaler.hpp"
#include "ui/base/FixedScrollbarHandle.hpp"
#include "ui/base/PressFeedback.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/kit/DisabledLook.hpp"

namespace Tavolin::UI::Kit {

using namespace Engine;

// --- Placement ---

GameObject* Box(std::string name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    return Place(GameObject::Create(std::move(name), parent), anchor, position, size, pivot);
}

GameObject* Place(GameObject* object, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    RectTransform* t = object->Transform();
    // Both anchors are the same point, so the size delta is the object's whole size and does not
    // follow the parent's.
    t->SetAnchors(anchor, anchor);
    t->SetPivot(pivot);
    t->SetAnchoredPosition(position);
    t->SetSizeDelta(size);
    return object;
}

GameObject* Fill(std::string name, GameObject* parent, float left, float bottom, float right, float top) {
    auto* object = GameObject::Create(std::move(name), parent);
    object->Transform()->Stretch(left, bottom, right, top);
    return object;
}

namespace {
// A band across the parent's width, hanging from its top edge (top) or standing on its bottom.
GameObject* Band(std::string name, GameObject* parent, bool top, float y, float height, float inset) {
    auto* object = GameObject::Create(std::move(name), parent);
    RectTransform* t = object->Transform();
    // Anchors and pivot share this edge, so the band keeps its height and its distance from the
    // edge when the parent's height changes.
    const float edge = top ? 1.f : 0.f;
    t->SetAnchors({0, edge}, {1, edge});
    t->SetPivot({0.5f, edge});
    // Positive y is upwards: a top band needs a negative y to move down into the parent (the
    // screen heading passes -24), a bottom band a positive one (the slider track passes 20).
    t->SetAnchoredPosition({0, y});
    // The width is relative to the parent's, because the anchors span it. An inset of 32 gives
    // -64, which the centred pivot splits into 32 on either side.
    t->SetSizeDelta({-2 * inset, height});
    return object;
}
}  // namespace

GameObject* TopBand(std::string name, GameObject* parent, float y, float height, float inset) {
    return Band(std::move(name), parent, true, y, height, inset);
}

GameObject* BottomBand(std::string name, GameObject* parent, float y, float height, float inset) {
    return Band(std::move(name), parent, false, y, height, inset);
}

// --- Text ---

namespace {
struct RoleLook {
    float size;
    FontStyle style;
    bool upper;
    TextAnchor align;
    Color color;
};

// Label applies these as starting values; several factories below override size, colour or
// alignment afterwards.
RoleLook LookOf(TextRole role) {
    switch (role) {
        case TextRole::Display: return {Type::Display, FontStyle::Bold, true, TextAnchor::MiddleCenter, Palette::TextLight};
        case TextRole::Title: return {Type::Title, FontStyle::Bold, true, TextAnchor::MiddleCenter, Palette::TextLight};
        case TextRole::Heading: return {Type::Heading, FontStyle::Bold, false, TextAnchor::MiddleLeft, Palette::TextLight};
        case TextRole::Body: return {Type::Body, FontStyle::Regular, false, TextAnchor::UpperLeft, Palette::TextLight};
        case TextRole::Caption: return {Type::Caption, FontStyle::Regular, false, TextAnchor::MiddleLeft, Palette::TextMuted};
        case TextRole::Number: return {Type::Heading, FontStyle::Bold, false, TextAnchor::MiddleRight, Palette::TextLight};
        case TextRole::Button: return {Type::Button, FontStyle::Bold, true, TextAnchor::MiddleCenter, Palette::TextLight};
    }
    return {Type::Body, FontStyle::Regular, false, TextAnchor::UpperLeft, Palette::TextLight};
}
}  // namespace

Text* Label(GameObject* parent, std::string name, TextRole role, std::string_view key) {
    auto* object = Fill(std::move(name), parent);
    auto* label = object->AddComponent<Text>();
    RoleLook look = LookOf(role);
    label->fontSize = look.size;
    label->fontStyle = look.style;
    label->alignment = look.align;
    label->color = look.color;
    // Roles that do not wrap stay on one line and rely on best fit instead. Caption does both, and
    // Body wraps at a fixed size.
    label->wrap = role == TextRole::Body || role == TextRole::Caption;
    // Headings and captions shrink rather than spill when a translation runs long.
    if (role != TextRole::Body) {
        label->bestFit = true;
        label->maxSize = look.size;
        // The floor is 60% of the role's size but not below Small: Display may shrink from 72 to
        // 43.2, while Heading would reach 26.4 and stops at 28. It is worked out once, so a caller
        // that changes fontSize must change maxSize too, and minSize if the new size calls for it.
        label->minSize = std::max(Type::Small, look.size * 0.6f);
    }
    // Without a key there is no LocalizedText, and the caller writes the words itself. Upper case
    // is applied only through that component, so a keyless label of an upper-case role is not
    // capitalised here.
    if (!key.empty()) {
        auto* localized = object->AddComponent<LocalizedText>();
        localized->upperCase = look.upper;
        localized->SetKey(std::string(key));
    }
    return label;
}

// Null for a null label and for one made without a key, so callers must check before setting a key
// or arguments.
LocalizedText* Localized(Text* label) { return label ? label->GetComponent<LocalizedText>() : nullptr; }

// --- Buttons ---

namespace {
Skin SkinOf(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary: return Skin::ButtonPrimary;
        case ButtonStyle::Secondary: return Skin::ButtonSecondary;
        case ButtonStyle::Danger: return Skin::ButtonDanger;
        // Quiet has no button skin of its own and borrows the light panel.
        case ButtonStyle::Quiet: return Skin::PanelLight;
    }
    return Skin::ButtonPrimary;
}

// The target must be a graphic that already exists, so the factories add their Image before
// calling this.
Button* Tappable(GameObject* object, Graphic* target) {
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = target;
    // The grey skin says "disabled"; the tint only softens the press.
    button->colors.disabledColor = Color::White();
    object->AddComponent<PressFeedback>();
    return button;
}
}  // namespace

ButtonParts MakeButton(GameObject* parent, std::string name, ButtonStyle style, std::string_view key) {
    ButtonParts parts;
    parts.object = GameObject::Create(std::move(name), parent);
    parts.object->Transform()->SetSizeDelta({420, Space::ButtonHeight});
    parts.skin = parts.object->AddComponent<Image>();
    parts.skin->sprite = Theme::SkinSprite(SkinOf(style));
    parts.skin->type = ImageType::Sliced;
    parts.object->AddComponent<ButtonSkinScaler>();
    parts.button = Tappable(parts.object, parts.skin);
    parts.label = Label(parts.object, "Label", TextRole::Button, key);
    // The order is left, bottom, right, top. At the default height of 132 the caption's box is 112
    // high and its centre lies 2 units below the button's, because the top inset is larger.
    parts.label->GetGameObject()->Transform()->Stretch(24, 8, 24, 12);
    // Must come before the caption colour is copied into DisabledLook below; otherwise a primary
    // button would get the light caption when it is enabled again.
    if (style == ButtonStyle::Primary) parts.label->color = Palette::TextOnGold;

    // DisabledLook starts out as enabled and the button is already dressed that way, so it has
    // nothing to change until the interactable state flips.
    auto* look = parts.object->AddComponent<DisabledLook>();
    look->button = parts.button;
    look->skin = parts.skin;
    look->label = parts.label;
    // These are copies taken now. Code that later gives the button another skin or caption colour
    // must update them as well, or the next flip or re-enabling brings the old ones back.
    look->enabledSkin = parts.skin->sprite;
    look->disabledSkin = Theme::SkinSprite(Skin::ButtonDisabled);
    look->enabledLabel = parts.label->color;
    look->disabledLabel = Palette::TextLight.WithAlpha(0.7f);
    return parts;
}

ButtonParts MakeIconButton(GameObject* parent, std::string name, const std::string& iconPath, float diameter, Color disc,
                           Color tint) {
    ButtonParts parts;
    parts.object = GameObject::Create(std::move(name), parent);
    parts.object->Transform()->SetSizeDelta({diameter, diameter});
    parts.skin = parts.object->AddComponent<Image>();
    parts.skin->sprite = Theme::Disc();
    parts.skin->color = disc;
    parts.button = Tappable(parts.object, parts.skin);
    // An inset of 22% on each side keeps the square icon inside the disc: a diameter of 120 leaves
    // 26.4 around a picture of 67.2.
    auto* icon = Fill("Icon", parts.object, diameter * 0.22f, diameter * 0.22f, diameter * 0.22f, diameter * 0.22f);
    auto* image = icon->AddComponent<Image>();
    image->sprite = Theme::Picture(iconPath);
    image->preserveAspect = true;
    image->color = tint;
    // The disc is the button's target graphic and stays the one that receives the touch.
    image->raycastTarget = false;
    return parts;
}

// --- Panels, chips, badges ---

Image* MakePanel(GameObject* object, PanelStyle style, Color tint) {
    // Adds an Image of its own, so the object should not carry one already; the popup window does,
    // and therefore puts its panel on a child.
    auto* image = object->AddComponent<Image>();
    image->sprite = Theme::SkinSprite(style == PanelStyle::Dark ? Skin::Panel : Skin::PanelLight);
    image->type = ImageType::Sliced;
    image->color = tint;
    return image;
}

ButtonParts MakeChip(GameObject* parent, std::string name, std::string_view key) {
    ButtonParts parts;
    parts.object = GameObject::Create(std::move(name), parent);
    parts.object->Transform()->SetSizeDelta({240, Space::Touch});
    parts.skin = parts.object->AddComponent<Image>();
    parts.skin->sprite = Theme::SkinSprite(Skin::Chip);
    parts.skin->type = ImageType::Sliced;
    parts.object->AddComponent<ButtonSkinScaler>();
    parts.button = Tappable(parts.object, parts.skin);
    parts.label = Label(parts.object, "Label", TextRole::Button, key);
    // Both sizes are lowered together: with maxSize left at the Button role's 42, best fit could
    // still enlarge the text past 30. The floor stays at 28, so a chip's caption has little room
    // to shrink.
    parts.label->fontSize = parts.label->maxSize = Type::Caption;
    parts.label->GetGameObject()->Transform()->Stretch(16, 6, 16, 8);
    return parts;
}

// Only the sprite changes and the chip stores no selected state, so the caller has to remember
// which chip is chosen.
void SetChipSelected(const ButtonParts& chip, bool selected) {
    if (chip.skin) chip.skin->sprite = Theme::SkinSprite(selected ? Skin::ChipSelected : Skin::Chip);
}

Text* MakeBadge(GameObject* parent, std::string name, Color color, float diameter) {
    auto* object = GameObject::Create(std::move(name), parent);
    object->Transform()->SetSizeDelta({diameter, diameter});
    auto* disc = object->AddComponent<Image>();
    disc->sprite = Theme::Disc();
    disc->color = color;
    // A badge usually sits on something tappable, and its disc must not take the touch from it.
    disc->raycastTarget = false;
    Text* label = Label(object, "Label", TextRole::Number);
    label->alignment = TextAnchor::MiddleCenter;
    // A badge of diameter 60 gets digits of at most 30, which may shrink to 19.6. That floor is
    // lower than the 28 Label sets, so longer numbers still fit the disc.
    label->fontSize = label->maxSize = diameter * 0.5f;
    label->minSize = Type::Small * 0.7f;
    // The label is returned, not the badge itself: to place or hide the badge, use the label's
    // parent object.
    return label;
}

// --- Slider ---

SliderParts MakeSlider(GameObject* parent, std::string name, std::string_view captionKey) {
    SliderParts parts;
    parts.object = GameObject::Create(std::move(name), parent);
    parts.object->Transform()->SetSizeDelta({800, 150});
    // Caption and value use the same band across the top. They stay apart by alignment alone, as
    // the Heading role is set to the left and the Number role to the right.
    auto* captionBox = TopBand("Caption", parts.object, 0, 56);
    parts.caption = Label(captionBox, "Text", TextRole::Heading, captionKey);
    parts.caption->fontSize = parts.caption->maxSize = Type::Body;
    auto* valueBox = TopBand("Value", parts.object, 0, 56);
    parts.value = Label(valueBox, "Text", TextRole::Number);
    parts.value->fontSize = parts.value->maxSize = Type::Body;
    parts.value->color = UIStyle::Crystal;

    // The track fills the lower part; the handle is a touch target of its own size.
    auto* track = BottomBand("Track", parts.object, 20, 40, 30);
    auto* trackImage = track->AddComponent<Image>();
    trackImage->sprite = Theme::Rounded();
    trackImage->type = ImageType::Sliced;
    trackImage->pixelsPerUnitMultiplier = 1.5f;
    trackImage->color = Palette::Night;
    auto* fill = Fill("Fill", track);
    auto* fillImage = fill->AddComponent<Image>();
    fillImage->sprite = Theme::Rounded();
    fillImage->type = ImageType::Sliced;
    fillImage->pixelsPerUnitMultiplier = 1.5f;
    fillImage->color = Palette::Teal;
    fillImage->raycastTarget = false;
    // The track spans 20 to 60 above the bottom, so the 84-unit handle, centred on it, reaches
    // from -2 to 82. The captions start at 94 in the default height of 150, which leaves 12
    // between them.
    auto* handle = Box("Handle", track, {0, 0.5f}, {0, 0}, {84, 84});
    auto* handleImage = handle->AddComponent<Image>();
    handleImage->sprite = Theme::Disc();
    handleImage->color = Palette::Gold;
    // The Slider sits on the track, with fill and handle as its children, so its object is not the
    // root in parts.object. Range and value are left for the caller to set.
    parts.slider = track->AddComponent<Slider>();
    parts.slider->fillRect = fill->Transform();
    parts.slider->handleRect = handle->Transform();
    return parts;
}

// --- Input field ---

InputParts MakeInput(GameObject* parent, std::string name, std::string_view placeholderKey) {
    InputParts parts;
    parts.object = GameObject::Create(std::move(name), parent);
    parts.object->Transform()->SetSizeDelta({800, Space::Touch});
    auto* skin = parts.object->AddComponent<Image>();
    skin->sprite = Theme::SkinSprite(Skin::Input);
    skin->type = ImageType::Sliced;
    parts.object->AddComponent<ButtonSkinScaler>();
    parts.field = parts.object->AddComponent<InputField>();
    // Made without a key, because its words are the player's and no localized text may replace
    // them.
    parts.text = Label(parts.object, "Text", TextRole::Body);
    parts.text->alignment = TextAnchor::MiddleLeft;
    parts.text->wrap = false;
    parts.text->GetGameObject()->Transform()->Stretch(32, 8, 32, 8);
    parts.placeholder = Label(parts.object, "Placeholder", TextRole::Body, placeholderKey);
    parts.placeholder->alignment = TextAnchor::MiddleLeft;
    parts.placeholder->wrap = false;
    parts.placeholder->color = Palette::TextMuted.WithAlpha(0.8f);
    // The same insets and alignment as the typed text, so the first character appears just where
    // the placeholder began.
    parts.placeholder->GetGameObject()->Transform()->Stretch(32, 8, 32, 8);
    parts.field->textComponent = parts.text;
    parts.field->placeholder = parts.placeholder;
    return parts;
}

// --- Scroll list ---

ScrollParts MakeScrollView(GameObject* parent, std::string name) {
    ScrollParts parts;
    parts.object = GameObject::Create(std::move(name), parent);
    auto* catcher = parts.object->AddComponent<Image>();  // drags on the gaps scroll too
    catcher->color = Color::Clear();
    parts.object->AddComponent<RectMask>();
    parts.content = GameObject::Create("Content", parts.object);
    RectTransform* ct = parts.content->Transform();
    // The content hangs from the top edge and grows downwards. Its height is zero until something
    // sets it: RecyclingGrid from its count, or the size fitter in MakeScrollList.
    ct->SetAnchors({0, 1}, {1, 1});
    ct->SetPivot({0.5f, 1});
    ct->SetSizeDelta({0, 0});

    auto* bar = GameObject::Create("Scrollbar", parts.object);
    RectTransform* bt = bar->Transform();
    bt->SetAnchors({1, 0}, {1, 1});
    bt->SetPivot({1, 0.5f});
    // The bar is 8 wide and 16 shorter than the view, which leaves 8 free at each end; the
    // position below keeps it 4 away from the right edge.
    bt->SetSizeDelta({8, -16});
    bt->SetAnchoredPosition({-4, 0});
    auto* handle = Fill("Handle", bar);
    auto* handleImage = handle->AddComponent<Image>();
    handleImage->sprite = Theme::Rounded();
    handleImage->type = ImageType::Sliced;
    handleImage->pixelsPerUnitMultiplier = 8;
    handleImage->color = Palette::TextMuted.WithAlpha(0.5f);
    handleImage->raycastTarget = false;
    parts.scrollbar = bar->AddComponent<Scrollbar>();
    parts.scrollbar->handleRect = handle->Transform();
    bar->AddComponent<FixedScrollbarHandle>()->size = 0.12f;

    // Mask, drag catcher and ScrollRect share the root object, so there is no separate viewport
    // object between it and the content.
    parts.scroll = parts.object->AddComponent<ScrollRect>();
    parts.scroll->content = ct;
    parts.scroll->horizontal = false;
    parts.scroll->verticalScrollbar = parts.scrollbar;
    return parts;
}

ScrollParts MakeScrollList(GameObject* parent, std::string name, float spacing) {
    ScrollParts parts = MakeScrollView(parent, std::move(name));
    // Rows are stacked by this group, so callers add them to the content without placing them. A
    // RecyclingGrid positions its own cells and is therefore built on the bare scroll view
    // instead.
    auto* list = parts.content->AddComponent<VerticalLayoutGroup>();
    list->spacing = spacing;
    list->childForceExpandHeight = false;
    list->padding = {0, 24, 0, 0};
    // Carries the rows' total preferred height over to the content; without it the height would
    // stay zero and there would be nothing to scroll.
    parts.content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    return parts;
}

// --- Screens ---

ScreenParts MakeScreenFrame(GameObject* parent, std::string name, std::string_view titleKey) {
    ScreenParts parts;
    parts.root = Fill(std::move(name), parent);
    auto* titleBox = TopBand("Heading", parts.root, -Space::Gap, 120, Space::Margin);
    parts.title = Label(titleBox, "Title", TextRole::Display, titleKey);
    // The heading starts 24 below the top and is 120 high, so it ends at 144. The body begins at
    // 168, which repeats the gap of 24 under it.
    parts.body = Fill("Body", parts.root, Space::Margin, Space::Margin, Space::Margin, 120 + 2 * Space::Gap);
    MakePanel(parts.body, PanelStyle::Dark);
    return parts;
}

// --- Popup window ---

PopupParts MakePopupWindow(GameObject* parent, std::string name, Vec2 size, bool closeCross) {
    PopupParts parts;
    parts.root = Fill(std::move(name), parent);
    parts.group = parts.root->AddComponent<CanvasGroup>();
    // Created before the window, so it lies behind it. No tap handler is attached here; closing on
    // a backdrop tap is up to the caller.
    auto* backdrop = Fill("Backdrop", parts.root);
    parts.backdrop = backdrop->AddComponent<Image>();
    parts.backdrop->color = UIStyle::Dim;

    parts.window = Box("Window", parts.root, {0.5f, 0.5f}, {0, 0}, size);
    // A solid base under the translucent panel skin: a popup never lets the screen show through.
    auto* base = parts.window->AddComponent<Image>();
    base->sprite = Theme::Rounded();
    base->type = ImageType::Sliced;
    base->pixelsPerUnitMultiplier = 0.9f;
    base->color = Palette::Panel;
    // The window's own Image is already the solid base, so the frame goes on a child. It ignores
    // touches and leaves them to the base.
    MakePanel(Fill("Frame", parts.window), PanelStyle::Dark)->raycastTarget = false;
    // The inset of 140 matches the cross, 120 wide and 20 from the right edge, so a long title
    // ends where the button begins. Both start 24 below the top and are 120 high.
    auto* titleBox = TopBand("TitleRow", parts.window, -24, 120, 140);
    parts.title = Label(titleBox, "Title", TextRole::Title);
    // The title row ends at 144, so a top inset of 160 leaves 16 between it and the area.
    parts.body = Fill("Area", parts.window, 48, 48, 48, 160);

    parts.close = MakeIconButton(parts.window, "CloseButton", "Sprites/Nav/Close", Space::Touch, Palette::Panel);
    RectTransform* ct = parts.close.object->Transform();
    ct->SetAnchors({1, 1}, {1, 1});
    ct->SetPivot({1, 1});
    ct->SetAnchoredPosition({-20, -24});
    // The cross is built either way and only hidden, so parts.close can be used even when
    // closeCross is false.
    parts.close.object->SetActive(closeCross);
    return parts;
}

}  // namespace Tavolin::UI::Kit
