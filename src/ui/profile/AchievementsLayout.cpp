// The achievements popup: the summary over a scrolling list of rows. A row holds the name and
// condition at the left, the claim button or the "claimed" mark at the right, the progress bar
// and the rewards with their pictures below.
#include "ui/profile/ProfileLayout.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElementComponent.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "ui/base/AvatarView.hpp"
#include "ui/base/UIStyle.hpp"
#include "ui/kit/Widgets.hpp"
#include "ui/profile/AchievementItem.hpp"
#include "ui/profile/AchievementRewardView.hpp"
#include "ui/profile/AchievementsPopup.hpp"

namespace Tavolin::UI {

using namespace Engine;
using namespace Kit;

namespace {
constexpr float RowHeight = 300;
constexpr float RewardHeight = 84;
constexpr float ClaimWidth = 230;
}  // namespace

AchievementRewardView* BuildAchievementReward(GameObject* parent) {
    // Built asleep, like every copy made while the list is on screen. The picture and the line
    // sit in a row of their own, so a reward without a picture (a title) starts at the left.
    auto* root = GameObject::Create("Reward", parent);
    root->SetActive(false);
    root->Transform()->SetSizeDelta({RewardHeight, RewardHeight});
    auto* row = root->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 12;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = TextAnchor::MiddleLeft;
    auto* view = root->AddComponent<AchievementRewardView>();

    view->picture = BuildAvatarPicture(root, "Picture", 0);
    auto* size = view->picture->GetGameObject()->AddComponent<LayoutElement>();
    size->minWidth = size->preferredWidth = size->minHeight = size->preferredHeight = RewardHeight;
    view->crystalIcon = Theme::Picture("Sprites/Icons/Crystal");

    view->label = Label(root, "Label", TextRole::Caption);
    view->label->fontStyle = FontStyle::Bold;
    // As wide as its line; best fit takes up what rounding to the screen's pixels adds.
    view->label->wrap = false;
    root->SetActive(true);
    return view;
}

AchievementItem* BuildAchievementItem(GameObject* parent) {
    auto* root = GameObject::Create("AchievementItem", parent);
    root->SetActive(false);
    root->AddComponent<LayoutElement>()->preferredHeight = RowHeight;
    MakePanel(root, PanelStyle::Light)->raycastTarget = false;
    auto* item = root->AddComponent<AchievementItem>();

    // A gold edge at the left marks a reward waiting to be taken.
    auto* ready = Box("ReadyMark", root, {0, 0.5f}, {0, 0}, {10, RowHeight - 48}, {0, 0.5f});
    AddRoundedImage(ready, UIStyle::Gold, 6);
    item->readyMark = ready;

    const float textRight = ClaimWidth + 2 * 28;
    item->titleLabel = Label(TopBand("Title", root, -22, 52), "TitleLabel", TextRole::Heading);
    item->titleLabel->GetGameObject()->Transform()->Stretch(32, 0, textRight, 0);
    item->titleLabel->fontSize = item->titleLabel->maxSize = 40;
    item->descriptionLabel = Label(TopBand("Description", root, -76, 44), "DescriptionLabel", TextRole::Caption);
    item->descriptionLabel->GetGameObject()->Transform()->Stretch(32, 0, textRight, 0);

    auto* bar = TopBand("Progress", root, -132, 40);
    bar->Transform()->SetOffsetMin({32, bar->Transform()->OffsetMin().y});
    bar->Transform()->SetOffsetMax({-textRight, bar->Transform()->OffsetMax().y});
    AddRoundedImage(bar, Palette::Night, 1.5f);
    auto* fill = Fill("Fill", bar);
    AddRoundedImage(fill, Palette::Teal, 1.5f);
    item->progressFill = fill->Transform();
    item->progressLabel = Label(bar, "ProgressLabel", TextRole::Number);
    item->progressLabel->alignment = TextAnchor::MiddleCenter;
    item->progressLabel->fontSize = item->progressLabel->maxSize = Type::Small;

    auto* rewards = BottomBand("Rewards", root, 20, RewardHeight, 32);
    auto* row = rewards->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 28;
    row->childControlHeight = false;  // each reward as wide as its picture and line need
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = TextAnchor::MiddleLeft;
    item->rewardsRow = rewards;
    item->rewardTemplate = BuildAchievementReward;

    ButtonParts claim = MakeButton(root, "ClaimButton", ButtonStyle::Primary, "achievements.claim");
    Place(claim.object, {1, 1}, {-28, -28}, {ClaimWidth, Space::Touch}, {1, 1});
    item->claimButton = claim.button;
    Text* claimed = Label(root, "ClaimedMark", TextRole::Button, "achievements.claimed");
    Place(claimed->GetGameObject(), {1, 1}, {-28, -28}, {ClaimWidth, Space::Touch}, {1, 1});
    claimed->color = Palette::NewBadge;
    claimed->fontSize = claimed->maxSize = Type::Body;
    item->claimedMark = claimed->GetGameObject();
    root->SetActive(true);
    return item;
}

AchievementsPopup* BuildAchievementsPopup(GameObject* parent) {
    PopupParts parts = MakePopupWindow(parent, "AchievementsPopup", {Space::PopupWidth, 1720});
    auto* popup = parts.root->AddComponent<AchievementsPopup>();
    popup->window = parts.window->Transform();
    popup->closeButton = parts.close.button;
    SetPopupTitle(parts, "achievements.title");

    popup->summaryLabel = Label(TopBand("Summary", parts.body, 0, 52), "SummaryLabel", TextRole::Heading);
    popup->summaryLabel->alignment = TextAnchor::MiddleCenter;
    popup->summaryLabel->color = UIStyle::Gold;
    popup->summaryLabel->fontSize = popup->summaryLabel->maxSize = Type::Body;
    ScrollParts scroll = MakeScrollList(parts.body, "List");
    scroll.object->Transform()->Stretch(0, 0, 0, 72);
    popup->scroll = scroll.scroll;
    popup->list = scroll.content;
    popup->itemTemplate = BuildAchievementItem;
    return popup;
}

}  // namespace Tavolin::UI
