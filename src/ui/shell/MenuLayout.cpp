// The menu frame on the 1080 × 1920 canvas: a 190-high user bar at the top, a 190-high
// navigation bar at the bottom, the screens between them, popups and the toast above all.
#include "ui/shell/MenuLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/render/ProceduralSprites.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RatioFitter.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/Text.hpp"
#include "ui/base/AvatarView.hpp"
#include "ui/base/PressFeedback.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/base/UserbarBackgroundView.hpp"
#include "ui/kit/Sky.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/shell/NavBar.hpp"
#include "ui/shell/UserbarView.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

// Builds the frame the menu lives in: the tinted background, the user bar with its avatar, texts
// and crystal purse, and the four-tab navigation bar. Each builder makes an object tree under the
// given parent, fills the public fields of the view component it added and returns a pointer, so
// UserbarView and NavBar work later from those fields without looking anything up. Siblings are
// created from back to front, so moving a block changes what covers what.
Image* BuildMenuBackground(GameObject* parent) {
    auto* root = Fill("Background", parent);
    // The tint lies under the sky, which lets it through where the sky is dark.
    auto* tint = root->AddComponent<Image>();
    // The gradient is made on the first call and shared by later ones.
    static const auto wash = ProceduralSprites::VerticalGradient(4, 128, Color::White(), Color{0.55f, 0.55f, 0.6f, 1});
    tint->sprite = wash;
    tint->raycastTarget = false;
    auto* sky = Fill("Sky", root)->AddComponent<Image>();
    sky->sprite = WindgradSky();
    sky->color = Color::White().WithAlpha(0.62f);
    sky->raycastTarget = false;
    return tint;
}

namespace {

// The avatar in its frame with the button over both.
void BuildUserbarAvatar(GameObject* bar, UserbarView* view) {
    // A centre at Margin + 78 with a width of 156 puts the holder's left edge exactly on the
    // margin.
    auto* holder = Box("AvatarHolder", bar, {0, 0.5f}, {Space::Margin + 78, 0}, {156, 156});
    auto* avatar = Fill("Avatar", holder, 10, 10, 10, 10);
    auto* ring = avatar->AddComponent<Image>();
    ring->sprite = Theme::Disc();
    ring->color = Palette::Night;
    ring->raycastTarget = false;
    auto* picture = Fill("Picture", avatar)->AddComponent<Image>();
    picture->raycastTarget = false;
    view->avatar = avatar->AddComponent<AvatarView>();
    view->avatar->image = picture;
    view->avatar->maskImage = ring;

    // Insets of -8 grow the frame to 172 square around the 156 holder, while the avatar's insets
    // of 10 leave it 136, so the frame reaches 18 past the disc on each side.
    view->frame = Fill("Frame", holder, -8, -8, -8, -8)->AddComponent<Image>();
    view->frame->preserveAspect = true;
    view->frame->raycastTarget = false;

    auto* button = Fill("AvatarButton", holder);
    // The invisible image gives the button a surface to be hit on, since the pictures below it
    // take no raycasts.
    button->AddComponent<Image>()->color = Color::Clear();
    view->avatarButton = button->AddComponent<Button>();
    button->AddComponent<PressFeedback>();
}

}  // namespace

UserbarView* BuildUserbar(GameObject* parent) {
    auto* bar = TopBand("UserbarView", parent, 0, Space::UserBar);
    auto* view = bar->AddComponent<UserbarView>();

    auto* backgroundObject = Fill("Background", bar);
    backgroundObject->AddComponent<Image>()->color = Palette::Bar;
    // Clips the art, which EnvelopeParent lets grow past the bar: art twice as wide as high covers
    // a 1080 × 190 bar at 1080 × 540, and the surplus 350 of height is cut off.
    backgroundObject->AddComponent<RectMask>();
    auto* art = Fill("Art", backgroundObject);
    auto* artImage = art->AddComponent<Image>();
    artImage->raycastTarget = false;
    auto* fitter = art->AddComponent<AspectRatioFitter>();
    fitter->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
    view->background = backgroundObject->AddComponent<UserbarBackgroundView>();
    view->background->art = artImage;
    view->background->fitter = fitter;
    // Darker towards the screen so the texts read on any background.
    auto* shade = Fill("Shade", backgroundObject)->AddComponent<Image>();
    static const auto shadeSprite =
        ProceduralSprites::VerticalGradient(4, 64, Color{0, 0, 0, 0.25f}, Palette::Bar.WithAlpha(0.85f));
    shade->sprite = shadeSprite;
    shade->raycastTarget = false;
    auto* edge = BottomBand("Edge", bar, 0, 4)->AddComponent<Image>();
    edge->color = Palette::BarEdge;

    BuildUserbarAvatar(bar, view);

    view->nickname = Label(bar, "Nickname", TextRole::Heading);
    // Nickname and title both run from 220 to 660. The purse begins at 780 less the margin, so
    // longer lines or a wider purse would soon make them meet.
    Place(view->nickname->GetGameObject(), {0, 0.5f}, {220, 26}, {440, 64}, {0, 0.5f});
    view->title = Label(bar, "Title", TextRole::Caption);
    Place(view->title->GetGameObject(), {0, 0.5f}, {220, -30}, {440, 44}, {0, 0.5f});

    auto* purse = Box("Purse", bar, {1, 0.5f}, {-Space::Margin, 0}, {300, 104}, {1, 0.5f});
    MakePanel(purse, PanelStyle::Dark, Color::White().WithAlpha(0.9f));
    auto* icon = Box("CrystalIcon", purse, {0, 0.5f}, {52, 0}, {80, 80})->AddComponent<Image>();
    icon->sprite = Theme::Picture("Sprites/Icons/Crystal");
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    view->crystals = Label(purse, "Crystals", TextRole::Number);
    // The icon spans 12 to 92 from the purse's left edge, so the number starts at 100 and has 172
    // of the 300 left.
    view->crystals->GetGameObject()->Transform()->Stretch(100, 6, 28, 6);
    view->crystals->color = UIStyle::Crystal;
    return view;
}

NavBar* BuildNavBar(GameObject* parent) {
    auto* bar = BottomBand("NavBar", parent, 0, Space::NavBar);
    bar->AddComponent<Image>()->color = Palette::Bar;
    auto* edge = TopBand("Edge", bar, 0, 4)->AddComponent<Image>();
    edge->color = Palette::BarEdge;
    auto* nav = bar->AddComponent<NavBar>();
    nav->selectedLabel = UIStyle::Gold;
    nav->normalLabel = Palette::TextMuted;

    struct ItemLook {
        const char* name;
        const char* icon;
        const char* key;
    };
    // The order fixes each tab's index, the number NavBar raises on a tap, and matches the order
    // of MainMenuController's screens.
    const ItemLook looks[4] = {{"BattleScreenTab", "Sprites/Nav/Battle", "nav.battle"},
                               {"CollectionScreenTab", "Sprites/Nav/Collection", "nav.collection"},
                               {"ShopScreenTab", "Sprites/Nav/Shop", "nav.shop"},
                               {"SettingsScreenTab", "Sprites/Nav/Settings", "nav.settings"}};
    const float width = 1080.f / 4;
    for (int i = 0; i < 4; ++i) {
        // Four columns of 270 have their centres at 135, 405, 675 and 945.
        auto* item = Box(looks[i].name, bar, {0, 0.5f}, {width * (float(i) + 0.5f), 0}, {width, Space::NavBar});
        item->AddComponent<Image>()->color = Color::Clear();
        auto* button = item->AddComponent<Button>();
        // The icon leaves room to grow: its bottom edge is 73 above the bar's, or about 65 at
        // NavBar's default scale of 1.18, and the caption's top is at 58.
        auto* icon = Box("Icon", item, {0.5f, 0.5f}, {0, 24}, {92, 92});
        auto* iconImage = icon->AddComponent<Image>();
        iconImage->sprite = Theme::Picture(looks[i].icon);
        iconImage->preserveAspect = true;
        iconImage->raycastTarget = false;
        Text* caption = Label(item, "Caption", TextRole::Caption, looks[i].key);
        Place(caption->GetGameObject(), {0.5f, 0}, {0, 36}, {width - 12, 44});
        caption->alignment = TextAnchor::MiddleCenter;
        caption->fontStyle = FontStyle::Bold;
        // Awake subscribes only to the buttons it finds here, so the items have to be filled in
        // before it runs.
        nav->items[static_cast<size_t>(i)] = {button, icon->Transform(), caption};
    }
    return nav;
}

}  // namespace Tavolin::UI
