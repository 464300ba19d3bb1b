// The shop's item templates: a booster as a wide row (pack picture at the left; name, price,
// quantity and buttons at the right), a crystal pack as a tile, a free offer as a row.
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/shop/BoosterShopItem.hpp"
#include "ui/shop/CrystalPackItem.hpp"
#include "ui/shop/FreeOfferItem.hpp"
#include "ui/shop/ShopLayout.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {

// Builds the three kinds of shop item out of kit widgets and hands each back as a component with
// its widget fields filled in. A builder makes an inactive root through ItemRoot, adds the item
// component, then creates the children and stores pointers to those the item will change. Small
// helpers share the repeated parts: pictures, crystal amounts and symbol buttons. No shop data is
// read here; ShopScreen activates the returned item and then binds a booster, pack or offer to it.
constexpr Vec2 TopLeft{0, 1}, Left{0, 0.5f}, BottomLeft{0, 0}, BottomRight{1, 0}, Top{0.5f, 1}, Right{1, 0.5f};

// An inactive root on a light panel: the item wakes once its fields are set.
GameObject* ItemRoot(GameObject* parent, const char* name) {
    auto* root = GameObject::Create(name, parent);
    // CrystalPackItem and FreeOfferItem subscribe to their button in Awake and skip a null one, so
    // waking before the fields are set would leave the button without effect.
    root->SetActive(false);
    MakePanel(root, PanelStyle::Light, Color::White().WithAlpha(0.9f));
    return root;
}

// Without a path the sprite stays unset until the item supplies it, as CrystalPackItem and
// FreeOfferItem do in Bind.
Image* Picture(GameObject* object, const char* path = nullptr) {
    auto* image = object->AddComponent<Image>();
    if (path) image->sprite = Theme::Picture(path);
    image->preserveAspect = true;
    // Pictures take no taps, so one lying over a button, like PackImage, does not block it.
    image->raycastTarget = false;
    return image;
}

// A crystal amount always carries the crystal: the icon, then the number in the crystal colour.
Text* CrystalAmount(GameObject* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, float iconSize) {
    auto* row = Box(name, parent, anchor, position, size, anchor);
    Picture(Box("CrystalIcon", row, Left, {0, 0}, {iconSize, iconSize}, Left), "Sprites/Icons/Crystal");
    Text* amount = Label(row, "Amount", TextRole::Number);
    // The number starts 12 past the icon: an icon 60 wide puts it at 72, one 44 wide at 56.
    amount->GetGameObject()->Transform()->Stretch(iconSize + 12, 0, 0, 0);
    amount->alignment = TextAnchor::MiddleLeft;
    amount->color = UIStyle::Crystal;
    return amount;
}

// A square button with a symbol that reads the same in every language.
ButtonParts SymbolButton(GameObject* parent, const char* name, const char* symbol, Vec2 position) {
    ButtonParts button = MakeButton(parent, name, ButtonStyle::Secondary);
    Place(button.object, Left, position, {Space::Touch, Space::Touch}, Left);
    button.label->text = symbol;
    button.label->fontSize = button.label->maxSize = Type::Display;
    button.label->GetGameObject()->Transform()->Stretch(0, 6, 0, 6);
    return button;
}

// Lays three parts edge to edge: minus from 0, the count from Touch, plus from Touch + 160, ending
// at 2 * Touch + 160, the row's width. A new count width has to be changed in all three places.
void BuildQuantityRow(BoosterShopItem& item, GameObject* column) {
    auto* row = Box("QuantityRow", column, TopLeft, {0, -152}, {Space::Touch * 2 + 160, Space::Touch}, TopLeft);
    item.quantityRow = row;
    ButtonParts minus = SymbolButton(row, "MinusButton", "\xE2\x88\x92", {0, 0});  // U+2212 minus sign
    item.minusButton = minus.button;
    auto* count = Box("Quantity", row, Left, {Space::Touch, 0}, {160, Space::Touch}, Left);
    item.quantityLabel = Label(count, "Text", TextRole::Number);
    item.quantityLabel->alignment = TextAnchor::MiddleCenter;
    item.quantityLabel->fontSize = item.quantityLabel->maxSize = Type::Title;
    ButtonParts plus = SymbolButton(row, "PlusButton", "+", {Space::Touch + 160, 0});
    item.plusButton = plus.button;
}

}  // namespace

BoosterShopItem* BuildBoosterShopItem(GameObject* parent) {
    auto* root = ItemRoot(parent, "BoosterShopItem");
    auto* item = root->AddComponent<BoosterShopItem>();

    // The pack picture is a button: it opens a booster of its kind while some wait unopened.
    auto* pack = Box("PackButton", root, Left, {Space::Gap, 0}, {300, 420}, Left);
    // Picture turns raycasts off for the visible pack image, so this clear image gives the button
    // its surface to tap.
    auto* catcher = pack->AddComponent<Image>();
    catcher->color = Color::Clear();
    item->packButton = pack->AddComponent<Button>();
    item->packImage = Picture(Fill("PackImage", pack));

    // The left inset clears the 300 wide picture with a gap on both sides of it. Measured from the
    // column's top, the name takes 0 to 64, the price 72 to 136, and the quantity row starts at
    // 152.
    auto* column = Fill("Column", root, 300 + 2 * Space::Gap, Space::Gap, Space::Gap, 28);
    auto* name = TopBand("Name", column, 0, 64);
    item->nameLabel = Label(name, "Text", TextRole::Heading);
    item->priceLabel = CrystalAmount(column, "Price", TopLeft, {0, -72}, {400, 64}, 60);
    item->priceLabel->fontSize = item->priceLabel->maxSize = Type::Title;
    // CrystalAmount returns only the number; its parent is the row that also holds the crystal, so
    // hiding the row hides both.
    item->priceRow = item->priceLabel->GetGameObject()->Parent();
    // Where a sold pack shows its price, a gift says it is already the player's.
    item->giftNote = TopBand("GiftNote", column, -72, 120);
    Label(item->giftNote, "Text", TextRole::Caption, "shop.gift_note");
    // The note covers 72 to 192 from the top, the same place as the price and the start of the
    // quantity row, so it must not be shown together with them.
    item->giftNote->SetActive(false);
    BuildQuantityRow(*item, column);

    // Two buttons with one gap between them fill 596. That width is a plain number, not taken from
    // the column, so it has to follow any change to the cell or the picture.
    const float buttonWidth = (596 - Space::Gap) / 2;
    ButtonParts buy = MakeButton(column, "BuyButton", ButtonStyle::Primary);
    Place(buy.object, BottomLeft, {0, 0}, {buttonWidth, Space::ButtonHeight}, BottomLeft);
    item->buyButton = buy.button;
    item->buyLabel = buy.label;
    ButtonParts open = MakeButton(column, "OpenButton", ButtonStyle::Secondary);
    Place(open.object, BottomRight, {0, 0}, {buttonWidth, Space::ButtonHeight}, BottomRight);
    item->openButton = open.button;
    item->openLabel = open.label;
    return item;
}

// The bands stack by fixed offsets from the top: name 164 to 220, amount 220 to 272, limit 276 to
// 320. The buy button is anchored to the bottom instead.
CrystalPackItem* BuildCrystalPackItem(GameObject* parent) {
    auto* root = ItemRoot(parent, "CrystalPackItem");
    auto* item = root->AddComponent<CrystalPackItem>();
    item->icon = Picture(Box("Icon", root, Top, {0, -Space::Gap}, {128, 128}, Top));
    auto* name = TopBand("Name", root, -164, 56, Space::Gap);
    item->nameLabel = Label(name, "Text", TextRole::Heading);
    item->nameLabel->alignment = TextAnchor::MiddleCenter;
    item->nameLabel->fontSize = item->nameLabel->maxSize = Type::Body;
    auto* amountBand = TopBand("AmountRow", root, -220, 52, Space::Gap);
    Picture(Box("CrystalIcon", amountBand, Left, {40, 0}, {48, 48}, Left), "Sprites/Icons/Crystal");
    item->amountLabel = Label(amountBand, "Amount", TextRole::Number);
    // The crystal spans 40 to 88, so an inset of 96 leaves 8 before the number's area.
    item->amountLabel->GetGameObject()->Transform()->Stretch(96, 0, 40, 0);
    item->amountLabel->alignment = TextAnchor::MiddleCenter;
    item->amountLabel->fontSize = item->amountLabel->maxSize = Type::Body;
    item->amountLabel->color = UIStyle::Crystal;
    auto* limit = TopBand("Limit", root, -276, 44, Space::Gap);
    item->limitLabel = Label(limit, "Text", TextRole::Caption);
    item->limitLabel->alignment = TextAnchor::MiddleCenter;

    // The price is the buy button's caption: "free", or the countdown to the next free take.
    ButtonParts buy = MakeButton(root, "BuyButton", ButtonStyle::Primary);
    // 472 is the cell width BuildCrystalsView gives the packs grid; less two gaps, the centred
    // button keeps one gap on each side.
    Place(buy.object, {0.5f, 0}, {0, Space::Gap}, {472 - 2 * Space::Gap, Space::ButtonHeight}, {0.5f, 0});
    item->buyButton = buy.button;
    item->priceLabel = buy.label;
    return item;
}

FreeOfferItem* BuildFreeOfferItem(GameObject* parent) {
    auto* root = ItemRoot(parent, "FreeOfferItem");
    auto* item = root->AddComponent<FreeOfferItem>();
    item->icon = Picture(Box("Icon", root, Left, {Space::Gap, 0}, {136, 136}, Left));

    // Gap, the 136 wide icon and another gap come before the texts; on the right they leave room
    // for the claim button and three gaps.
    const float textLeft = 136 + 2 * Space::Gap, buttonWidth = 280;
    auto* texts = Fill("Texts", root, textLeft, Space::Gap, buttonWidth + 3 * Space::Gap, Space::Gap);
    auto* name = TopBand("Name", texts, 0, 56);
    item->nameLabel = Label(name, "Text", TextRole::Heading);
    item->nameLabel->fontSize = item->nameLabel->maxSize = Type::Body;
    auto* subtitle = TopBand("Subtitle", texts, -56, 44);
    item->subtitleLabel = Label(subtitle, "Text", TextRole::Caption);
    // The subtitle's band is only 44 high, so it is kept to one line.
    item->subtitleLabel->wrap = false;
    item->amountLabel = CrystalAmount(texts, "AmountRow", BottomLeft, {0, 0}, {420, 52}, 44);
    item->amountLabel->fontSize = item->amountLabel->maxSize = Type::Body;

    ButtonParts claim = MakeButton(root, "ClaimButton", ButtonStyle::Primary);
    Place(claim.object, Right, {-Space::Gap, 0}, {buttonWidth, Space::ButtonHeight}, Right);
    item->claimButton = claim.button;
    item->claimLabel = claim.label;
    return item;
}

}  // namespace Tavolin::UI
