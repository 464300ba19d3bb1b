// The CollectionScreen's frame: its title over the panel, a strip of two tabs at the panel's
// top and the album and the deck builder below it, one at a time.
#include "ui/collection/CollectionLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/base/PressFeedback.hpp"
#include "ui/base/TabGroup.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/collection/AlbumLayout.hpp"
#include "ui/collection/AlbumView.hpp"
#include "ui/collection/CollectionScreen.hpp"
#include "ui/collection/DeckBuilderLayout.hpp"
#include "ui/collection/DeckBuilderView.hpp"
#include "ui/kit/Widgets.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {

constexpr float Inset = 16;
constexpr float TabHeight = 104;

// One tab of the strip: the lit pill behind the caption is the tab's marker.
TabGroup::Tab BuildTab(GameObject* strip, const char* name, float anchorX, const char* key) {
    auto* object = GameObject::Create(name, strip);
    RectTransform* t = object->Transform();
    t->SetAnchors({anchorX, 0}, {anchorX + 0.5f, 1});
    t->SetOffsetMin({8, 8});
    t->SetOffsetMax({-8, -8});
    auto* catcher = object->AddComponent<Image>();
    catcher->color = Color::Clear();
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = catcher;
    // The tab group plays the tab sound; a click on top of it would be a second sound.
    object->AddComponent<PressFeedback>()->playClick = false;

    auto* marker = Fill("Marker", object);
    auto* pill = marker->AddComponent<Image>();
    pill->sprite = Theme::SkinSprite(Skin::ChipSelected);
    pill->type = ImageType::Sliced;
    pill->raycastTarget = false;
    Text* label = Label(object, "Label", TextRole::Button, key);
    label->fontSize = label->maxSize = Type::Button;
    return {button, nullptr, label, marker};
}

}  // namespace

CollectionScreen* BuildCollectionScreen(GameObject* parent) {
    ScreenParts frame = MakeScreenFrame(parent, "CollectionScreen", "collection.title");
    frame.root->SetActive(false);
    auto* screen = frame.root->AddComponent<CollectionScreen>();
    screen->backgroundTint = UIStyle::CollectionPanel;

    auto* strip = TopBand("Tabs", frame.body, -Inset, TabHeight, Inset);
    MakePanel(strip, PanelStyle::Light, Color::White().WithAlpha(0.35f))->raycastTarget = false;
    TabGroup::Tab album = BuildTab(strip, "AlbumViewTab", 0, "collection.album");
    TabGroup::Tab deck = BuildTab(strip, "DeckBuilderViewTab", 0.5f, "collection.deck");

    auto* views = Fill("Views", frame.body, Inset, Inset, Inset, Inset * 2 + TabHeight);
    album.content = BuildAlbumView(views)->GetGameObject();
    deck.content = BuildDeckBuilderView(views)->GetGameObject();

    auto* tabs = frame.root->AddComponent<TabGroup>();
    tabs->tabs = {album, deck};
    tabs->activeLabelColor = Palette::TextLight;
    tabs->inactiveLabelColor = Palette::TextMuted;
    screen->tabs = tabs;
    screen->CheckAuthored();
    frame.root->SetActive(true);
    return screen;
}

}  // namespace Tavolin::UI
