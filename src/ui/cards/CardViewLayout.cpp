// The card frame, region by region: face and rim, title plate with the two badges, category
// row, stat plates, footer, the description overlay and the back.
#include "ui/cards/CardViewLayout.hpp"

#include <array>
#include <string>

#include "data/GameConfig.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElementComponent.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "ui/base/PressFeedback.hpp"
#include "ui/cards/CardConfig.hpp"
#include "ui/cards/CardInfoButton.hpp"
#include "ui/cards/CardSprites.hpp"
#include "ui/cards/CardStatPlate.hpp"
#include "ui/cards/CardView.hpp"
#include "ui/cards/FitScale.hpp"
#include "ui/cards/RarityGlow.hpp"
#include "ui/cards/UIParticles.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::UI {

using Engine::Color;
using Engine::FontStyle;
using Engine::GameObject;
using Engine::Image;
using Engine::Text;
using Engine::TextAnchor;
using Engine::Vec2;

namespace {

// Builds the object tree of a card and hands its widgets to the components that drive them.
// BuildCardView creates the root inactive, attaches the CardView, lets one helper per region fill
// the view's fields and then activates the root. The glow and the info button are separate
// builders that attach to a finished card. Creation order is also drawing order, with later
// siblings on top, so art comes before rim, and rim before plates and texts. Empty texts and
// hidden parts wait for CardView::SetCard.
constexpr Color Ink = Kit::Palette::TextLight;
constexpr Color Gold = Kit::Palette::Gold;
// The card frame's own tone: the description and the printed number, a shade softer than Ink.
constexpr Color Mist = Color::FromBytes(0xdc, 0xe6, 0xf4);

// Anchors run from 0 to 1 with y upwards, so offsets from the top or the right edge are negative
// when they lead into the card.
constexpr Vec2 Top{0.5f, 1}, TopLeft{0, 1}, TopRight{1, 1}, Bottom{0.5f, 0}, BottomLeft{0, 0}, BottomRight{1, 0},
    Centre{0.5f, 0.5f};

// An object of fixed size at `position` from one anchor point of its parent, pivoted there.
GameObject* Place(const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    // The anchor is passed a second time as the pivot. A box at BottomRight with x = -24 therefore
    // has its own right edge 24 units inside the parent, whatever its width.
    return Kit::Box(name, parent, anchor, position, size, anchor);
}

// One inset for all four sides; a negative one makes the child larger than its parent, as the glow
// needs.
GameObject* Fill(const char* name, GameObject* parent, float inset = 0) {
    return Kit::Fill(name, parent, inset, inset, inset, inset);
}

// The sprite may be null, as for a category icon before a card is bound. Pass sliced for pictures
// that carry a nine-slice border and are stretched here, or their corners distort.
Image* Picture(GameObject* object, CardSprites::SpritePtr sprite, Color color = Color::White(), bool sliced = false) {
    auto* image = object->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->type = sliced ? Engine::ImageType::Sliced : Engine::ImageType::Simple;
    image->color = color;
    return image;
}

// The size range and look of one label. Texts vary in length by card and language, so the size is
// a range.
struct Type {
    FontStyle style;
    float minSize, maxSize;
    TextAnchor alignment;
    bool wrap;
    Color color;
};

Text* Label(GameObject* object, const Type& type) {
    auto* text = object->AddComponent<Text>();
    text->fontStyle = type.style;
    text->fontSize = type.maxSize;
    // Lets the text shrink from maxSize down to minSize to fit its rect; below that it overflows,
    // which CardView::OverflowingLabels can report.
    text->bestFit = true;
    text->minSize = type.minSize;
    text->maxSize = type.maxSize;
    text->alignment = type.alignment;
    text->wrap = type.wrap;
    text->color = type.color;
    return text;
}

// The result may be null, and the users of it here allow for that with a test or a fallback.
CardSprites::SpritePtr LoadSprite(const std::string& path) { return Engine::Resources::Load<Engine::Sprite>(path); }

// --- Regions of the front ---

void BuildFace(CardView& view, GameObject* front) {
    // The rim's band is 16 deep and the art starts at 14, so the band laps 2 units over the art
    // and covers its edge.
    auto* window = Fill("Art", front, 14);
    auto* art = window->AddComponent<Engine::RawImage>();
    art->color = CardView::ArtPlaceholder;
    // The view holds this weakly and checks it at each art delivery.
    view.art = art;
    // Shades over the art keep the texts on it readable whatever the picture.
    auto* top = Place("TopShade", window, Top, {0, 0}, {0, 290});
    // Spreads the anchors over the parent's full width, which turns the width of 0 given above
    // into "exactly as wide as the window"; the height stays 290.
    top->Transform()->SetAnchors({0, 1}, {1, 1});
    Picture(top, CardSprites::TopShade())->raycastTarget = false;
    auto* bottom = Place("BottomShade", window, Bottom, {0, 0}, {0, 460});
    bottom->Transform()->SetAnchors({0, 0}, {1, 0});
    Picture(bottom, CardSprites::BottomShade())->raycastTarget = false;
    // The rim's middle is empty: leaving it out saves blending the whole art window again.
    Picture(Fill("Rim", front), CardSprites::Rim(), Color::White(), true)->fillCenter = false;
}

Text* Badge(const char* name, GameObject* front, Vec2 anchor, Vec2 position, const char* labelName) {
    auto* badge = Place(name, front, anchor, position, {84, 84});
    // Moves the pivot after placing, so the position names the disc's centre. The number badge at
    // {62, -85} covers x from 20 to 104, and its centre is level with the title plate's: 18 + 134
    // / 2 = 85.
    badge->Transform()->SetPivot(Centre);
    Picture(badge, CardSprites::Badge());
    return Label(Fill(labelName, badge, 12), {FontStyle::Bold, 16, 34, TextAnchor::MiddleCenter, false, Ink});
}

// The title and the subtitle share the plate; without a subtitle the title takes its middle.
void BuildTitle(CardView& view, GameObject* front) {
    // 584 wide on a card of 620 leaves 18 on each side, the same as the gap at the top.
    auto* plate = Place("TitlePlate", front, Top, {0, -18}, {584, 134});
    Picture(plate, CardSprites::Plate(), Color::White(), true);
    auto* column = plate->AddComponent<Engine::VerticalLayoutGroup>();
    // The side paddings keep the texts clear of the badges: a badge ends at x = 104, the plate
    // starts at 18, so 86 of the plate is covered and 92 leaves 6 to spare. The vertical ones
    // leave 112 for the title's 78 and the subtitle's 32.
    column->padding = {92, 92, 10, 12};
    column->childAlignment = TextAnchor::MiddleCenter;
    // Otherwise spare height would be shared out among the texts. This way they keep their
    // preferred heights and sit centred as a group.
    column->childForceExpandHeight = false;
    auto* title = GameObject::Create("Title", plate);
    title->AddComponent<Engine::LayoutElement>()->preferredHeight = 78;
    view.title = Label(title, {FontStyle::Bold, 24, 46, TextAnchor::MiddleCenter, true, Ink});
    auto* subtitle = GameObject::Create("Subtitle", plate);
    subtitle->AddComponent<Engine::LayoutElement>()->preferredHeight = 32;
    view.subtitle = Label(subtitle, {FontStyle::Bold, 14, 24, TextAnchor::MiddleCenter, false, Gold});
    view.number = Badge("NumberBadge", front, TopLeft, {62, -85}, "Number");
    view.rarityLabel = Badge("RarityBadge", front, TopRight, {-62, -85}, "RarityLabel");
    // Badge gives its label the Ink colour, so the rarity mark is recoloured afterwards.
    view.rarityLabel->color = Gold;
}

void BuildCategory(CardView& view, GameObject* front) {
    view.categoryIcon = Picture(Place("CategoryIcon", front, TopLeft, {26, -164}, {60, 60}), nullptr);
    view.categoryIcon->preserveAspect = true;
    view.categoryIcon->SetEnabled(false);  // until a card brings its category's icon
    // The caption starts 10 units after the icon (26 + 60 + 10 = 96), and both are centred at y =
    // -194. CardView::ApplyCategoryOffset shifts the two by the same amount, which keeps that gap.
    view.categoryLabel = Label(Place("CategoryLabel", front, TopLeft, {96, -172}, {300, 44}),
                               {FontStyle::Bold, 16, 28, TextAnchor::MiddleLeft, false, Ink});
}

// The index is used as the stat's enum value and as the position in both tables, so the enum,
// Painted and Tints must keep one order, and the index must stay within 0 to 3.
CardStatPlate* BuildStatPlate(CardView& view, GameObject* front, int index) {
    static constexpr std::array<const char*, 4> Painted = {"Sprites/Stats/StrengthRu", "Sprites/Stats/AgilityRu",
                                                           "Sprites/Stats/MasteryRu", "Sprites/Stats/IntelligenceRu"};
    // The painted plates' colours, softened: they multiply the blank plate's grey.
    static constexpr std::array<Color, 4> Tints = {Color{1, 0.62f, 0.5f}, Color{0.62f, 1, 0.74f}, Color{1, 0.9f, 0.52f},
                                                   Color{0.64f, 0.82f, 1}};
    const std::string name = "StatPlate" + std::to_string(index);
    // The four plates start out on top of each other at the lowest place; CardView::LayoutStats
    // spreads the shown ones. The height comes from the view because the stacking step is computed
    // from the same field.
    auto* object = Place(name.c_str(), front, BottomRight, {-24, view.statsBottomY}, {200, view.statHeight});
    auto* plate = object->AddComponent<CardStatPlate>();
    plate->stat = static_cast<Data::StatType>(index);
    // Null when the picture cannot be loaded, in which case the plate uses its text label in
    // Russian as well.
    plate->labeledSpriteRu = LoadSprite(Painted[static_cast<size_t>(index)]);
    plate->blankSprite = LoadSprite("Sprites/Stats/Blank");
    if (!plate->blankSprite) plate->blankSprite = CardSprites::Plate();
    plate->blankTint = Tints[static_cast<size_t>(index)];
    // Begins with the blank picture, untinted; CardStatPlate::RefreshLanguage later sets the final
    // picture and colour.
    plate->plate = Picture(Fill("Plate", object), plate->blankSprite);
    // The painted plates keep the name left of x = 132 and the number's well at x 138 … 194.
    auto* label = GameObject::Create("Label", object);
    label->Transform()->Stretch(20, 6, 68, 6);
    plate->label = Label(label, {FontStyle::Bold, 10, 17, TextAnchor::MiddleLeft, false, Ink});
    auto* value = GameObject::Create("Value", object);
    // On a plate 200 wide, 138 from the left and 6 from the right leave a box of 56 for the
    // number; the label above ends at 200 - 68 = 132, so the two do not meet.
    value->Transform()->Stretch(138, 7, 6, 7);
    plate->value = Label(value, {FontStyle::Bold, 14, 36, TextAnchor::MiddleCenter, false, Ink});
    return plate;
}

void BuildFooter(CardView& view, GameObject* front) {
    // This label runs from x = 30 to 430 and the series number from 440 to 590, so even full boxes
    // stay 10 apart.
    view.seriesLabel = Label(Place("SeriesLabel", front, BottomLeft, {30, 18}, {400, 34}),
                             {FontStyle::Bold, 12, 22, TextAnchor::MiddleLeft, false, Gold});
    view.seriesNumber = Label(Place("SeriesNumber", front, BottomRight, {-30, 18}, {150, 34}),
                              {FontStyle::Bold, 12, 22, TextAnchor::MiddleRight, false, Mist});
}

void BuildOverlay(CardView& view, GameObject* front) {
    auto* overlay = Fill("Overlay", front);
    // The group sits on a rect as large as the front, so its alpha fades whatever is placed in the
    // overlay, at present the description panel.
    view.overlay = overlay->AddComponent<Engine::CanvasGroup>();
    // The overlay lies over the whole front and would otherwise catch touches meant for what is
    // below it.
    view.overlay->blocksRaycasts = false;
    // The panel spans y from 56 to 142: 4 above the footer, which ends at 18 + 34 = 52, and 6
    // below the lowest stat plate at 148. Moving one of the three means checking the others.
    auto* panel = Place("DescriptionPanel", overlay, Bottom, {0, 56}, {584, 86});
    Picture(panel, CardSprites::Plate(), Color::White(), true)->raycastTarget = false;
    auto* description = GameObject::Create("Description", panel);
    description->Transform()->Stretch(18, 6, 18, 6);
    view.description = Label(description, {FontStyle::Regular, 14, 26, TextAnchor::MiddleCenter, true, Mist});
}

void BuildBack(CardView& view, GameObject* root) {
    // A sibling of the front, not a child, since CardView::ShowBack switches one on and the other
    // off.
    auto* back = Fill("Back", root);
    Picture(back, CardSprites::Body(), Color::White(), true);
    const auto config = CardConfig::Current();
    // A back set in the config wins over the bundled picture. If neither exists, the plain body
    // and the rim still make a back.
    CardSprites::SpritePtr picture = config && config->cardBack ? config->cardBack : LoadSprite("Sprites/CardBack");
    if (picture) Picture(Fill("BackPicture", back, 12), picture);
    Picture(Fill("BackRim", back), CardSprites::Rim(), Color::White(), true)->fillCenter = false;
    // Matches the view's starting state, with the front up.
    back->SetActive(false);
    view.back = back;
}

}  // namespace

CardView* BuildCardView(GameObject* parent) {
    auto* root = Place("CardView", parent, Centre, {0, 0}, {CardView::Width, CardView::Height});
    // Fields first, objects after: the view wakes up only once the whole card exists.
    root->SetActive(false);
    auto* view = root->AddComponent<CardView>();
    auto* front = Fill("Front", root);
    view->front = front;
    BuildFace(*view, front);
    BuildTitle(*view, front);
    BuildCategory(*view, front);
    // The view's list already has four entries, so they are assigned by index; a fifth plate would
    // need a longer list and longer tables.
    for (int i = 0; i < 4; ++i) view->statPlates[static_cast<size_t>(i)] = BuildStatPlate(*view, front, i);
    BuildFooter(*view, front);
    BuildOverlay(*view, front);
    BuildBack(*view, root);
    root->SetActive(true);
    return view;
}

CardView* BuildFittedCardView(GameObject* parent) {
    CardView* view = BuildCardView(parent);
    view->GetGameObject()->AddComponent<FitScale>();
    return view;
}

RarityGlow* BuildRarityGlow(CardView* card) {
    GameObject* root = card->GetGameObject();
    // A child of the card's root, so it moves, turns and scales along with the card.
    auto* object = Fill("RarityGlow", root);
    // Front and Back already exist at this point, so the glow has to be moved ahead of them to be
    // drawn behind.
    object->SetAsFirstSibling();
    auto* glow = object->AddComponent<RarityGlow>();
    // The negative inset adds 44 on each side, which makes the halo 708 × 968 around a card of 620
    // × 880 and lines the picture's solid part up with the card.
    auto* halo = Fill("Glow", object, -CardSprites::GlowReach);
    glow->glow = Picture(halo, CardSprites::GlowHalo(), Color::White(), true);
    glow->glow->raycastTarget = false;
    glow->glow->fillCenter = false;  // the middle lies under the card: never seen, never drawn
    // Insetting by the same 44 brings the particle area back to the card's own rect.
    glow->particles = Fill("Particles", halo, CardSprites::GlowReach)->AddComponent<UIParticles>();
    // The particles are children of the halo, so they are switched off with it, while the
    // RarityGlow component itself stays on an active object.
    halo->SetActive(false);
    return glow;
}

CardInfoButton* BuildCardInfoButton(GameObject* parent, CardView* target, float diameter) {
    auto* object = Place("CardInfoButton", parent, Centre, {0, 0}, {diameter, diameter});
    // Kept inactive during the wiring because CardInfoButton::Awake subscribes to the button only
    // if the field is already set.
    object->SetActive(false);
    auto* info = object->AddComponent<CardInfoButton>();
    info->target = target;
    // What gets hidden is this child, not the object with the component. Were the object itself
    // switched off, its Update would stop, and the button could not reappear for a later card with
    // effects.
    info->visual = Fill("Visual", object);
    auto* face = Fill("Button", info->visual);
    auto* disc = Picture(face, Kit::Theme::Disc(), Gold);
    info->button = face->AddComponent<Engine::Button>();
    info->button->targetGraphic = disc;
    // The info button plays its own click when it opens the popup.
    face->AddComponent<PressFeedback>()->playClick = false;
    // A letter drawn as a symbol, the same in every language.
    auto* letter = Label(Fill("Icon", face), {FontStyle::Bold, diameter * 0.3f, diameter * 0.62f, TextAnchor::MiddleCenter,
                                               false, Kit::Palette::TextOnGold});
    letter->text.assign(1, 'i');  // (a one-letter literal trips a false g++ 12 -O2 overflow warning)
    // Waking up now subscribes to the click and, when the object is enabled, decides at once
    // whether the target's present card deserves the button.
    object->SetActive(true);
    return info;
}

}  // namespace Tavolin::UI
