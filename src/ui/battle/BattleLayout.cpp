// The battle layer's outline, the loading panel and the versus intro.
#include "ui/battle/BattleLayout.hpp"

#include "ui/battle/BattleController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/base/AvatarView.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/profile/ProfileLayout.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {
// The sky behind every battle panel, darkened so cards and numbers stand out.
void Backdrop(GameObject* panel, Color tint) {
    auto* image = Fill("Backdrop", panel)->AddComponent<Image>();
    // The loading panel and the intro share this picture and differ only in tint: 0.7, 0.7, 0.85
    // for the first and a darker 0.55, 0.5, 0.75 for the second.
    image->sprite = Theme::Picture("Sprites/Backgrounds/sky");
    image->color = tint;  // also catches the touches meant for the menu beneath
}

AvatarView* RoundAvatar(GameObject* parent, float diameter, Vec2 position) {
    return BuildBattleAvatar(Box("Avatar", parent, {0.5f, 0.5f}, position, {diameter, diameter}), Palette::Gold, 8);
}
}  // namespace

// The disc goes on the holder itself and the picture on a child, so the picture draws over the
// disc and the uncovered rim reads as the ring. A holder of 380 with an inset of 8 leaves a
// picture 364 across. Neither image takes touches, so an avatar never blocks what lies under it.
AvatarView* BuildBattleAvatar(GameObject* holder, Color ring, float inset) {
    auto* disc = holder->AddComponent<Image>();
    disc->sprite = Theme::Disc();
    disc->color = ring;
    disc->raycastTarget = false;
    auto* picture = Fill("Picture", holder, inset, inset, inset, inset)->AddComponent<Image>();
    picture->raycastTarget = false;
    auto* view = holder->AddComponent<AvatarView>();
    view->image = picture;
    view->maskImage = disc;
    return view;
}

void BuildBattleLayer(GameObject* layer, BattleController* arena) {
    arena->vsMusic = Resources::Load<AudioClip>("Audio/VersusSting");
    arena->battleMusic = Resources::Load<AudioClip>("Audio/BattleMusic");
    arena->botAvatar = Theme::Picture("Sprites/Avatars/dock_mech");
    // Siblings draw in the order they are created, so these calls set the stacking: the overlays
    // pass over the table, and the pile, pause and result panels cover both. The HUD has no call
    // here because BuildBattleTable builds it between the lanes and the player's hand.
    BuildBattleLoading(layer, arena);
    BuildBattleIntro(layer, arena);
    BuildBattleTable(layer, arena);
    BuildBattleOverlays(layer, arena);
    BuildBattlePanels(layer, arena);
    // Runs after every builder, when the panels, labels and buttons they hand to the controller
    // are all in place.
    arena->Wire();
}

void BuildBattleLoading(GameObject* layer, BattleController* arena) {
    auto* panel = Fill("LoadingPanel", layer);
    Backdrop(panel, {0.7f, 0.7f, 0.85f, 1});
    auto* card = Box("Window", panel, {0.5f, 0.5f}, {0, -120}, {860, 260});
    MakePanel(card);
    // The pivot is at the bottom, so the track covers 60 to 104 above the window's lower edge. The
    // label band covers 140 to 230 of the 260, which leaves 36 between them.
    auto* track = Box("Track", card, {0.5f, 0}, {0, 60}, {760, 44}, {0.5f, 0});
    auto* trackImage = track->AddComponent<Image>();
    trackImage->sprite = Theme::Rounded();
    trackImage->type = ImageType::Sliced;
    trackImage->color = Palette::Night;
    auto* fill = Fill("Fill", track)->AddComponent<Image>();
    fill->sprite = Theme::Rounded();
    // Filled rather than Sliced like the track: progress shows by how much of the picture is
    // drawn, while its rectangle stays as wide as the track.
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->color = Palette::Teal;
    Text* label = Label(TopBand("Label", card, -30, 90, 40), "Text", TextRole::Heading);
    label->alignment = TextAnchor::MiddleCenter;
    arena->loadingPanel = panel;
    arena->loadingFill = fill;
    arena->loadingLabel = label;
    panel->SetActive(false);
}

void BuildBattleIntro(GameObject* layer, BattleController* arena) {
    auto* panel = Fill("VsPanel", layer);
    Backdrop(panel, {0.55f, 0.5f, 0.75f, 1});

    // The player as others see them (the equipped look), the bot as its picture and name.
    auto* player = Box("PlayerGroup", panel, {0.5f, 0.5f}, {0, 400}, {960, 260});
    arena->vsPlayerPreview = BuildProfilePreview(player);

    // Measured from the panel's centre, this group spans -740 to -180, the VS label -120 to 120
    // and the player's group 270 to 530, so the three stay apart.
    auto* bot = Box("BotGroup", panel, {0.5f, 0.5f}, {0, -460}, {900, 560});
    // The avatar's top edge is at 120 in the group and the name fills 190 to 280, so 70 stays free
    // between them.
    arena->vsBotAvatar = RoundAvatar(bot, 380, {0, -70});
    Label(Box("Name", bot, {0.5f, 1}, {0, 0}, {900, 90}, {0.5f, 1}), "Text", TextRole::Display, "battle.bot_name");

    auto* vs = Box("VsLabel", panel, {0.5f, 0.5f}, {0, 0}, {400, 240});
    Text* vsText = Label(vs, "Text", TextRole::Display);
    vsText->text = "VS";
    vsText->fontSize = vsText->maxSize = 180;
    vsText->color = Palette::Gold;
    arena->vsPanel = panel;
    arena->vsPlayerGroup = player;
    arena->vsBotGroup = bot;
    arena->vsLabel = vs;
    panel->SetActive(false);
}

}  // namespace Tavolin::UI
