// The shop's frame: the title over a panel with two tabs, the booster showcase and the
// crystals, each a scrolling list on the shop's own tint.
#include "ui/shop/ShopLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElementComponent.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "ui/base/TabGroup.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/shop/ShopScreen.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {

// Assembles the shop screen: a frame with a bar of two tabs, a scrolling view behind each, and the
// titles and grids of the crystals view. The booster sections are not built here; the screen
// receives builder functions and calls them itself for each section, pack and offer.
// BuildShopScreen keeps the root inactive while it fills the fields, and activates it last.
constexpr float TabsHeight = Space::Touch;

// A tab's chip with its lit backing, which the tab group shows on the current tab only.
TabGroup::Tab BuildTab(GameObject* bar, const char* name, const char* key, float x, float width) {
    ButtonParts chip = MakeChip(bar, name, key);
    Place(chip.object, {0, 0.5f}, {x, 0}, {width, TabsHeight}, {0, 0.5f});
    chip.label->fontSize = chip.label->maxSize = Type::Button;
    auto* marker = Fill("Marker", chip.object);
    // First among its siblings, the marker is drawn behind the chip's label instead of over it.
    marker->SetAsFirstSibling();
    auto* lit = marker->AddComponent<Image>();
    lit->sprite = Theme::SkinSprite(Skin::ChipSelected);
    lit->type = ImageType::Sliced;
    lit->color = UIStyle::ShopTab;
    lit->raycastTarget = false;
    // The content is still null here; BuildShopScreen sets it once the tabs are in their list.
    return {chip.button, nullptr, chip.label, marker};
}

// A scrolling column filling the panel under the tabs.
ScrollParts BuildView(GameObject* body, const char* name) {
    ScrollParts view = MakeScrollList(body, name);
    // The top inset leaves room for the tab bar with one gap above it and one below.
    view.object->Transform()->Stretch(Space::Gap, Space::Gap, Space::Gap, TabsHeight + 2 * Space::Gap);
    auto* list = view.content->GetComponent<VerticalLayoutGroup>();
    list->padding = {0, 0, 0, Space::Gap};
    return view;
}

// A grid of fixed cells inside a scrolling column, as tall as its rows.
GameObject* BuildGrid(GameObject* parent, const char* name, Vec2 cell, int columns) {
    auto* grid = GameObject::Create(name, parent);
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = cell;
    layout->spacing = {Space::Gap, Space::Gap};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // The column count is fixed, so more entries add rows and the grid grows downwards inside the
    // scrolling list.
    layout->constraintCount = columns;
    layout->childAlignment = TextAnchor::UpperCenter;
    return grid;
}

void BuildCrystalsView(ShopScreen& screen, GameObject* content) {
    screen.packsTitle = BuildShopSectionTitle(content);
    screen.packsTitle->GetGameObject()->SetName("PacksTitle");
    // BuildShopSectionTitle returns its title inactive, and ShopScreen only sets the text of this
    // one, so it has to be shown here.
    screen.packsTitle->GetGameObject()->SetActive(true);
    screen.packsGrid = BuildGrid(content, "PacksGrid", {472, 480}, 2);
    screen.offersTitle = BuildShopSectionTitle(content);
    screen.offersTitle->GetGameObject()->SetName("OffersTitle");
    screen.offersTitle->GetGameObject()->SetActive(true);
    screen.offersGrid = BuildGrid(content, "OffersGrid", {968, 210}, 1);
}

}  // namespace

ShopScreen* BuildShopScreen(GameObject* parent) {
    ScreenParts frame = MakeScreenFrame(parent, "ShopScreen", "shop.title");
    // Fields first, objects after: the screen and its tabs wake once everything exists.
    frame.root->SetActive(false);
    auto* screen = frame.root->AddComponent<ShopScreen>();
    screen->backgroundTint = UIStyle::ShopPanel;

    auto* bar = TopBand("Tabs", frame.body, -Space::Gap, TabsHeight, Space::Gap);
    // Three gaps: one at each end of the bar and one between the tabs. The second tab therefore
    // starts at tabWidth + Gap.
    const float tabWidth = (1080 - 2 * Space::Margin - 3 * Space::Gap) / 2;
    ScrollParts showcase = BuildView(frame.body, "ShowcaseView");
    ScrollParts crystals = BuildView(frame.body, "CrystalsView");
    screen->tabs = bar->AddComponent<TabGroup>();
    screen->tabs->tabs = {BuildTab(bar, "ShowcaseViewTab", "shop.tab_boosters", 0, tabWidth),
                          BuildTab(bar, "CrystalsViewTab", "shop.tab_crystals", tabWidth + Space::Gap, tabWidth)};
    // The order of the list above has to agree with these two indexes, or a chip would open the
    // other view.
    screen->tabs->tabs[ShopScreen::ShowcaseTab].content = showcase.object;
    screen->tabs->tabs[ShopScreen::CrystalsTab].content = crystals.object;
    screen->tabs->activeLabelColor = UIStyle::TextDark;
    screen->tabs->inactiveLabelColor = Palette::TextMuted;

    screen->showcaseContent = showcase.content;
    // These are functions, not objects: ShopScreen calls them whenever it needs another title,
    // grid or item, and activates the result itself.
    screen->sectionTitleTemplate = BuildShopSectionTitle;
    screen->boosterGridTemplate = BuildBoosterGrid;
    screen->boosterItemTemplate = BuildBoosterShopItem;
    BuildCrystalsView(*screen, crystals.content);
    screen->packTemplate = BuildCrystalPackItem;
    screen->offerTemplate = BuildFreeOfferItem;
    screen->CheckAuthored();
    // Has to stay last: ShopScreen::OnEnable builds its items a single time from the fields set
    // above, so a field filled in later would be missed.
    frame.root->SetActive(true);
    return screen;
}

// Returned inactive so that the caller decides when it shows; the title of the held boosters stays
// hidden until some are held.
Text* BuildShopSectionTitle(GameObject* parent) {
    Text* title = Label(parent, "SectionTitle", TextRole::Heading);
    title->GetGameObject()->SetActive(false);
    title->GetGameObject()->AddComponent<LayoutElement>()->preferredHeight = 72;
    title->color = UIStyle::ShopTab;
    return title;
}

GameObject* BuildBoosterGrid(GameObject* parent) {
    // One booster per row, in cells 968 by 480 that BuildBoosterShopItem's fixed sizes are laid
    // out for.
    GameObject* grid = BuildGrid(parent, "BoosterGrid", {968, 480}, 1);
    grid->SetActive(false);
    return grid;
}

}  // namespace Tavolin::UI
