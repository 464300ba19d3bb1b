// The cosmetics popup and its parts: the player's preview card, the kind tabs, the paged grid
// and one grid cell. Pictures sit in square cells, titles and user-bar art in wide ones.
#include "ui/profile/ProfileLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElementComponent.hpp"
#include "engine/ui/RatioFitter.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/Text.hpp"
#include "ui/base/AvatarView.hpp"
#include "ui/base/PressFeedback.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/base/UserbarBackgroundView.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/profile/CosmeticItem.hpp"
#include "ui/profile/CosmeticPicker.hpp"
#include "ui/profile/CosmeticsPopup.hpp"
#include "ui/profile/ProfilePreview.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

// Assembles the cosmetics popup in code: preview card, kind tabs, paged grid and single cell.
// BuildCosmeticsPopup calls the other builders from top to bottom and stores what they make in the
// popup's fields, which its own code then works with. Cells are the exception: the picker receives
// BuildCosmeticItem as its template and calls it when it first needs them. The tabs and the picker
// both work from the same content width, Space::PopupWidth less 96, so a change to that margin has
// to be made in both places.
ProfilePreview* BuildProfilePreview(GameObject* parent) {
    auto* root = Fill("ProfilePreview", parent);
    auto* preview = root->AddComponent<ProfilePreview>();
    MakePanel(root, PanelStyle::Dark)->raycastTarget = false;

    // The user-bar art, cut to the card and shaded so the texts read on any of it.
    auto* banner = Fill("Background", root, 10, 10, 10, 10);
    banner->AddComponent<Image>()->color = Palette::Bar;
    banner->AddComponent<RectMask>();
    auto* art = Fill("Art", banner);
    auto* artImage = art->AddComponent<Image>();
    artImage->raycastTarget = false;
    auto* fitter = art->AddComponent<AspectRatioFitter>();
    // The art keeps its proportions and covers the whole banner, so it can stick out along one
    // axis; the RectMask on the banner cuts that part off.
    fitter->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
    preview->background = banner->AddComponent<UserbarBackgroundView>();
    preview->background->art = artImage;
    preview->background->fitter = fitter;
    auto* shade = Fill("Shade", banner)->AddComponent<Image>();
    shade->color = Palette::Shadow;
    shade->raycastTarget = false;

    // The box is placed by its centre: 84 is half of 168, so its left edge lies 40 from the card's
    // and its right edge at 208, 48 before the texts start.
    auto* holder = Box("AvatarHolder", root, {0, 0.5f}, {40 + 84, 0}, {168, 168});
    preview->avatar = BuildAvatarPicture(holder, "Avatar", 12);
    // Negative insets let the frame reach 10 beyond the holder on each side, making it 188 square
    // around the 168 avatar.
    preview->frame = Fill("Frame", holder, -10, -10, -10, -10)->AddComponent<Image>();
    preview->frame->preserveAspect = true;
    preview->frame->raycastTarget = false;

    preview->nickname = Label(root, "Nickname", TextRole::Heading);
    Place(preview->nickname->GetGameObject(), {0, 0.5f}, {256, 30}, {0, 64}, {0, 0.5f});
    // With the anchors spread over the card's width, the size below is relative to the card: -256
    // - 32 takes off the left offset and a right margin of 32, so a 900 wide card gives a 612 wide
    // label.
    preview->nickname->GetGameObject()->Transform()->SetAnchors({0, 0.5f}, {1, 0.5f});
    preview->nickname->GetGameObject()->Transform()->SetSizeDelta({-256 - 32, 64});
    preview->nickname->fontSize = preview->nickname->maxSize = Type::Title;
    preview->title = Label(root, "Title", TextRole::Caption);
    // The nickname is 64 high around 30 and so reaches down to -2; this one is 48 high around -34
    // and starts at -10, which leaves 8 between the two lines.
    Place(preview->title->GetGameObject(), {0, 0.5f}, {256, -34}, {0, 48}, {0, 0.5f});
    preview->title->GetGameObject()->Transform()->SetAnchors({0, 0.5f}, {1, 0.5f});
    preview->title->GetGameObject()->Transform()->SetSizeDelta({-256 - 32, 48});
    preview->title->fontSize = preview->title->maxSize = Type::Body;
    preview->title->fontStyle = FontStyle::Bold;
    return preview;
}

CosmeticItem* BuildCosmeticItem(GameObject* parent) {
    // Built asleep: the item wakes, and wires its button, once every field is set.
    auto* root = GameObject::Create("CosmeticItem", parent);
    root->SetActive(false);
    auto* skin = MakePanel(root, PanelStyle::Light);
    auto* button = root->AddComponent<Button>();
    button->targetGraphic = skin;
    // White leaves the panel's own colours untouched, so a disabled cell does not look faded.
    button->colors.disabledColor = Color::White();
    root->AddComponent<PressFeedback>();
    auto* item = root->AddComponent<CosmeticItem>();
    item->button = button;

    auto* mark = Fill("SelectedMark", root);
    auto* markImage = mark->AddComponent<Image>();
    markImage->sprite = Theme::SkinSprite(Skin::ChipSelected);
    markImage->type = ImageType::Sliced;
    markImage->raycastTarget = false;
    item->selectedMark = mark;

    auto* content = Fill("Content", root);
    // The group sits on Content and not on the root, so dimming a locked cell fades the picture or
    // title while the lock, a child of the root, keeps its full strength.
    item->contentGroup = content->AddComponent<CanvasGroup>();
    // Picture and plate fill the same space; CosmeticItem::Bind switches one on and the other off
    // according to the entry's kind.
    item->picture = BuildAvatarPicture(content, "Picture", 14);
    auto* plate = Fill("TextPlate", content, 8, 8, 8, 8);
    AddRoundedImage(plate, CosmeticItem::PlateNormal, 1.4f);
    item->textPlate = plate;
    item->textLabel = Label(plate, "Label", TextRole::Heading);
    // Clear of the lock in the corner on both sides, so the name stays centred.
    item->textLabel->GetGameObject()->Transform()->Stretch(56, 4, 56, 4);
    item->textLabel->alignment = TextAnchor::MiddleCenter;
    item->textLabel->fontSize = item->textLabel->maxSize = Type::Body;

    // 52 wide and 4 in from the corner, the lock reaches 56 into the cell. The label is inset 56
    // from a plate that itself starts 8 in, so 8 remain between lock and text.
    auto* locked = Box("LockedMark", root, {1, 1}, {-4, -4}, {52, 52}, {1, 1});
    auto* disc = locked->AddComponent<Image>();
    disc->sprite = Theme::Disc();
    disc->color = Palette::Night.WithAlpha(0.9f);
    disc->raycastTarget = false;
    auto* lock = Fill("Icon", locked, 10, 10, 10, 10)->AddComponent<Image>();
    lock->sprite = Theme::Picture("Sprites/Nav/Lock");
    lock->preserveAspect = true;
    lock->color = Palette::Gold;
    lock->raycastTarget = false;
    item->lockedMark = locked;

    root->SetActive(true);
    return item;
}

CosmeticPicker* BuildCosmeticPicker(GameObject* parent, float width) {
    auto* root = GameObject::Create("CosmeticPicker", parent);
    auto* picker = root->AddComponent<CosmeticPicker>();
    // Four square cells and three gaps fill the width exactly: a width of 1000 with gaps of 20
    // would give (1000 - 60) / 4 = 235. Wide cells go two to a row with one gap, here 490 each.
    // The picker's default page of 8 thus takes two rows of pictures or four rows of titles.
    picker->cellSize = {(width - 3 * Space::Gap) / 4, (width - 3 * Space::Gap) / 4};
    picker->wideCellSize = {(width - Space::Gap) / 2, 96};
    picker->itemTemplate = BuildCosmeticItem;

    auto* grid = TopBand("Grid", root, 0, CosmeticGridHeight);
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    // Only a starting value: CosmeticPicker::Init sets the size again for the kind it shows.
    layout->cellSize = picker->cellSize;
    layout->spacing = {Space::Gap, Space::Gap};
    layout->childAlignment = TextAnchor::UpperCenter;
    picker->grid = grid;
    picker->emptyLabel = Label(grid, "EmptyLabel", TextRole::Caption, "cosmetic.empty");
    picker->emptyLabel->alignment = TextAnchor::MiddleCenter;
    // The label is a child of the grid like the cells, so it must be left out of the layout or it
    // would take up a cell's place.
    picker->emptyLabel->GetGameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;

    auto* pages = BottomBand("Pages", root, 0, Space::Touch);
    ButtonParts prev = MakeIconButton(pages, "PrevPage", "Sprites/Nav/Prev", Space::Touch, Palette::BarEdge);
    Place(prev.object, {0.5f, 0.5f}, {-200, 0}, {Space::Touch, Space::Touch});
    ButtonParts next = MakeIconButton(pages, "NextPage", "Sprites/Nav/Next", Space::Touch, Palette::BarEdge);
    Place(next.object, {0.5f, 0.5f}, {200, 0}, {Space::Touch, Space::Touch});
    // The chevron fades on the first and the last page.
    for (const ButtonParts& arrow : {prev, next}) {
        // The tint goes to the icon instead of the button's background, so only the chevron fades.
        // This relies on MakeIconButton naming its picture "Icon".
        arrow.button->targetGraphic = arrow.object->FindChild("Icon")->GetComponent<Image>();
        arrow.button->colors.disabledColor = Palette::TextLight.WithAlpha(0.25f);
    }
    picker->prevPage = prev.button;
    picker->nextPage = next.button;
    picker->pageLabel = Label(pages, "PageLabel", TextRole::Number);
    // 240 wide and centred, the label ends 120 from the middle, while the arrows are centred 200
    // out; half of Space::Touch has to fit into the 80 between.
    Place(picker->pageLabel->GetGameObject(), {0.5f, 0.5f}, {0, 0}, {240, 80});
    picker->pageLabel->alignment = TextAnchor::MiddleCenter;
    return picker;
}

namespace {

// Places the tabs from left to right and adds each to popup->tabs in the same order, so the table
// below sets both the order on screen and the order in that list. No tab is marked as chosen here.
void BuildKindTabs(GameObject* parent, CosmeticsPopup* popup) {
    struct TabLook {
        Data::CosmeticKind kind;
        const char* name;
        const char* key;
    };
    const TabLook looks[] = {{Data::CosmeticKind::Avatar, "AvatarTab", "cosmetic.tab_avatar"},
                             {Data::CosmeticKind::Frame, "FrameTab", "cosmetic.tab_frame"},
                             {Data::CosmeticKind::Title, "TitleTab", "cosmetic.tab_title"},
                             {Data::CosmeticKind::UserbarBackground, "UserbarBackgroundTab", "cosmetic.tab_background"}};
    // Four tabs and three gaps fill the content width: if that were 1000, each tab would be (1000
    // - 48) / 4 = 238 wide, starting at 0, 254, 508 and 762 and ending at 1000. The 3 and the 4
    // stand for the table's length and must change with it.
    const float gap = 16, width = (Space::PopupWidth - 96 - 3 * gap) / 4;
    float x = 0;
    for (const TabLook& look : looks) {
        auto* tab = Box(look.name, parent, {0, 0.5f}, {x, 0}, {width, Space::Touch}, {0, 0.5f});
        x += width + gap;
        auto* background = tab->AddComponent<Image>();
        background->sprite = Theme::Rounded();
        background->type = ImageType::Sliced;
        auto* button = tab->AddComponent<Button>();
        button->targetGraphic = background;
        tab->AddComponent<PressFeedback>();
        Text* label = Label(tab, "Label", TextRole::Button, look.key);
        label->GetGameObject()->Transform()->Stretch(10, 6, 10, 8);
        label->fontSize = label->maxSize = Type::Caption;
        popup->tabs.push_back({look.kind, button, background, label});
    }
    popup->tabOn = UIStyle::SettingsTab;
    popup->tabOff = Palette::TextMuted;
}

}  // namespace

CosmeticsPopup* BuildCosmeticsPopup(GameObject* parent) {
    PopupParts parts = MakePopupWindow(parent, "CosmeticsPopup", {Space::PopupWidth, 1460});
    auto* popup = parts.root->AddComponent<CosmeticsPopup>();
    popup->window = parts.window->Transform();
    popup->closeButton = parts.close.button;
    SetPopupTitle(parts, "cosmetic.popup_title");
    const float width = Space::PopupWidth - 96;

    auto* previewBox = TopBand("PreviewBox", parts.body, 0, 220);
    popup->preview = BuildProfilePreview(previewBox);
    // The preview takes the top 220, so starting at 244 leaves a gap of 24.
    BuildKindTabs(TopBand("Kinds", parts.body, -244, Space::Touch), popup);

    popup->picker = BuildCosmeticPicker(parts.body, width);
    // The width must be the one given to BuildCosmeticPicker, because the cell sizes were worked
    // out from it; in a narrower box four pictures would no longer fit in a row. The top at 388
    // lies 144 below that of the tabs, which has to hold their height.
    Place(popup->picker->GetGameObject(), {0.5f, 1}, {0, -388}, {width, CosmeticPickerHeight}, {0.5f, 1});

    popup->hintLabel = Label(parts.body, "HintLabel", TextRole::Caption);
    // Measured from the bottom edge, where the apply button stands: its height plus 16 puts the
    // hint just above it.
    Place(popup->hintLabel->GetGameObject(), {0.5f, 0}, {0, Space::ButtonHeight + 16}, {width, 84}, {0.5f, 0});
    popup->hintLabel->alignment = TextAnchor::MiddleCenter;
    popup->hintLabel->color = UIStyle::Gold;

    ButtonParts apply = MakeButton(parts.body, "ApplyButton", ButtonStyle::Primary, "cosmetic.apply");
    Place(apply.object, {0.5f, 0}, {0, 0}, {600, Space::ButtonHeight}, {0.5f, 0});
    popup->applyButton = apply.button;
    // Runs after all the assignments above, so that the check sees the finished popup.
    popup->CheckAuthored();
    return popup;
}

}  // namespace Tavolin::UI
