// Parts the profile folder's layouts share: popup titles, section captions, the nickname field,
// avatar pictures and rounded bars, each built from the kit.
#include "ui/profile/ProfileLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "localization/LocalizedText.hpp"
#include "ui/base/AvatarView.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

// Assembles the kit's basic widgets into the pieces shared by the profile layouts. Most helpers
// create their objects under a given parent and return the parts a view has to keep, such as a
// text, a field or a lit face. Distances named top are positive downwards and are negated when
// they become positions. Decorative images have raycastTarget off, so that input reaches the
// controls they belong to.
void SetPopupTitle(const PopupParts& parts, std::string_view key) {
    auto* localized = parts.title->GetGameObject()->AddComponent<LocalizedText>();
    // Set before the key, so the upper-case form already applies when the key is handed over.
    localized->upperCase = true;
    localized->SetKey(std::string(key));
}

Text* SectionCaption(GameObject* parent, std::string name, float top, std::string_view key) {
    Text* caption = Label(TopBand(std::move(name), parent, -top, 52), "Text", TextRole::Heading, key);
    // Size and maximum are set together, so neither keeps the value that came with the Heading
    // role.
    caption->fontSize = caption->maxSize = Type::Body;
    return caption;
}

LitChip BuildLitChip(GameObject* parent, std::string name, std::string_view key) {
    LitChip parts{MakeChip(parent, std::move(name), key)};
    parts.chip.label->fontSize = parts.chip.label->maxSize = Type::Body;
    parts.lit = Fill("Lit", parts.chip.object);
    // The lit face is created after the chip's label, and siblings draw in order, so it is moved
    // to the front of the list to lie beneath the label. It is left active; the caller decides
    // when it shows.
    parts.lit->SetAsFirstSibling();
    auto* face = parts.lit->AddComponent<Image>();
    face->sprite = Theme::SkinSprite(Skin::ChipSelected);
    face->type = ImageType::Sliced;
    face->raycastTarget = false;
    return parts;
}

// Stacks caption, input and error from top downwards. With top 136 the caption covers 136 to 188,
// the input starts at 196, and the error band begins 8 below the input and is 88 high. The whole
// block needs 156 plus Space::Touch, and that room is taken even while there is no error.
NicknameFieldParts BuildNicknameField(GameObject* parent, std::string inputName, float top, std::string_view captionKey,
                                      std::string_view placeholderKey) {
    NicknameFieldParts parts;
    SectionCaption(parent, "NicknameCaption", top, captionKey);
    InputParts input = MakeInput(parent, std::move(inputName), placeholderKey);
    RectTransform* t = input.object->Transform();
    // Anchored to both sides with a width delta of 0, the input spans the full parent width; only
    // its height is fixed.
    t->SetAnchors({0, 1}, {1, 1});
    t->SetPivot({0.5f, 1});
    t->SetAnchoredPosition({0, -(top + 60)});
    t->SetSizeDelta({0, Space::Touch});
    parts.input = input.field;
    parts.error = Label(TopBand("Error", parent, -(top + 60 + Space::Touch + 8), 88), "ErrorLabel", TextRole::Caption);
    parts.error->color = Palette::ErrorText;
    return parts;
}

// Makes a disc with the picture as its child and gives both to an AvatarView, the disc as its mask
// image. The inset is applied on all four sides of the parent.
AvatarView* BuildAvatarPicture(GameObject* parent, std::string name, float inset) {
    auto* object = Fill(std::move(name), parent, inset, inset, inset, inset);
    auto* ring = object->AddComponent<Image>();
    ring->sprite = Theme::Disc();
    ring->color = Palette::Night;
    ring->raycastTarget = false;
    auto* image = Fill("Image", object)->AddComponent<Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    auto* view = object->AddComponent<AvatarView>();
    view->image = image;
    view->maskImage = ring;
    return view;
}

// Adds the image to an existing object instead of creating a child, so the object keeps its own
// placement. Slicing stretches the middle of the sprite and leaves the rounded corners undistorted
// at any bar length.
Image* AddRoundedImage(GameObject* object, Color color, float pixelsPerUnit) {
    auto* image = object->AddComponent<Image>();
    image->sprite = Theme::Rounded();
    image->type = ImageType::Sliced;
    image->pixelsPerUnitMultiplier = pixelsPerUnit;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

}  // namespace Tavolin::UI
