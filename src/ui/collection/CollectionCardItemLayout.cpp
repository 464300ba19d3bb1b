// The card cell: a tappable frame with the fitted card, the veil over cards not owned, the
// count badge at the lower right, the worth badge at the lower left and the mark across the
// card's middle.
#include "ui/collection/CollectionCardItemLayout.hpp"

#include <array>

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/base/PressFeedback.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/cards/CardViewLayout.hpp"
#include "ui/collection/CollectionCardItem.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {

Image* Rounded(GameObject* object, Color color, float roundness) {
    auto* image = object->AddComponent<Image>();
    image->sprite = Theme::Rounded();
    image->type = ImageType::Sliced;
    image->pixelsPerUnitMultiplier = roundness;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// A pill with a bold caption; the caption shrinks rather than spills.
Text* Pill(GameObject* pill, Color color, Color ink, float textSize) {
    Rounded(pill, color, 1.2f);
    Text* label = Label(pill, "Label", TextRole::Number);
    label->GetGameObject()->Transform()->Stretch(12, 2, 12, 4);
    label->alignment = TextAnchor::MiddleCenter;
    label->fontSize = label->maxSize = textSize;
    label->minSize = Type::Small * 0.7f;
    label->color = ink;
    return label;
}

}  // namespace

CollectionCardItem* BuildCollectionCardItem(GameObject* parent) {
    auto* root = GameObject::Create("CollectionCardItem", parent);
    root->SetActive(false);
    auto* item = root->AddComponent<CollectionCardItem>();
    // Catches taps and drags on the whole cell, the card's transparent corners too.
    auto* catcher = root->AddComponent<Image>();
    catcher->color = Color::Clear();
    item->button = root->AddComponent<Button>();
    item->button->targetGraphic = catcher;
    root->AddComponent<PressFeedback>();

    item->cardView = BuildFittedCardView(root);
    item->glow = BuildRarityGlow(item->cardView);

    // Dims the card but keeps its picture readable: the player sees what is still to find.
    auto* veil = Fill("NotOwnedOverlay", root, 4, 4, 4, 4);
    Rounded(veil, Palette::Night.WithAlpha(0.62f), 3.f);
    veil->SetActive(false);
    item->notOwnedOverlay = veil;

    auto* count = Box("CountBadge", root, {1, 0}, {-8, 10}, {104, 64}, {1, 0});
    item->countLabel = Pill(count, Palette::Gold, Palette::TextOnGold, Type::Caption + 2);
    count->SetActive(false);
    item->countBadge = count;

    // In proportion to the cell, so it reads on a deck slot as on a grid card: over the card's
    // description, which the worth stands for at a glance.
    auto* worth = Fill("WorthBadge", root);
    worth->Transform()->SetAnchors({0.03f, 0.025f}, {0.6f, 0.185f});
    Rounded(worth, Palette::Night.WithAlpha(0.88f), 1.2f);
    auto* icon = Fill("Icon", worth);
    icon->Transform()->SetAnchors({0.04f, 0.1f}, {0.4f, 0.9f});
    item->worthIcon = icon->AddComponent<Image>();
    item->worthIcon->preserveAspect = true;
    item->worthIcon->raycastTarget = false;
    item->worthLabel = Label(worth, "Label", TextRole::Number);
    item->worthLabel->GetGameObject()->Transform()->SetAnchors({0.4f, 0}, {1, 1});
    item->worthLabel->GetGameObject()->Transform()->SetOffsetMax({-6, 0});
    item->worthLabel->alignment = TextAnchor::MiddleCenter;
    item->worthLabel->fontSize = item->worthLabel->maxSize = Type::Heading;
    item->worthLabel->minSize = 12;
    item->worthLabel->color = UIStyle::Gold;
    constexpr std::array<const char*, 4> Icons = {"Sprites/Icons/StatStrength", "Sprites/Icons/StatAgility",
                                                  "Sprites/Icons/StatMastery", "Sprites/Icons/StatIntelligence"};
    for (size_t i = 0; i < Icons.size(); ++i) item->sectionIcons[i] = Theme::Picture(Icons[i]);
    worth->SetActive(false);
    item->worthBadge = worth;

    auto* mark = Box("MarkBadge", root, {0.5f, 0.42f}, {0, 0}, {0, 68});
    mark->Transform()->SetAnchors({0.06f, 0.42f}, {0.94f, 0.42f});
    item->markLabel = Pill(mark, UIStyle::Green, Palette::TextLight, Type::Caption);
    item->markLabel->fontStyle = FontStyle::Bold;
    mark->SetActive(false);
    item->markBadge = mark;

    root->SetActive(true);
    return item;
}

}  // namespace Tavolin::UI
