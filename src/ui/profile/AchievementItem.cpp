// Filling one achievement row; reward cells are made as needed and reused.
#include "ui/profile/AchievementItem.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "localization/TextFix.hpp"
#include "ui/profile/AchievementRewardView.hpp"

namespace Tavolin::UI {

using namespace Engine;

// Shows one achievement and its progress in a row, and passes taps on the claim button on as an
// event carrying the achievement last bound. Bind can run again on the same row: it overwrites the
// labels, bar and marks and reuses the reward cells made earlier. The definition is held by
// pointer, so it must outlive its use by the row, while the progress is copied.
void AchievementItem::Awake() {
    if (claimButton)
        _claim = claimButton->Clicked().Subscribe([this] {
            if (_achievement) _claimClicked.Raise(*_achievement);
        });
}

void AchievementItem::Bind(const Data::AchievementDefinition& achievement, const Services::AchievementProgress& progress) {
    _achievement = &achievement;
    _progress = progress;
    const Data::GameLanguage language = Loc::Language();
    if (titleLabel) titleLabel->text = TextFix::NoYo(achievement.title.Get(language));
    if (descriptionLabel) descriptionLabel->text = TextFix::NoYo(achievement.description.Get(language));

    // A target of zero or less counts as 1, so the division is always defined. With 3 of 4 the
    // share is 0.75; 7 of 5 is clamped to 1, though the label still reads "7 / 5".
    const int target = std::max(1, progress.target);
    const float share = std::clamp(static_cast<float>(progress.current) / static_cast<float>(target), 0.f, 1.f);
    if (progressFill) {
        progressFill->SetAnchors({0, 0}, {share, 1});
        progressFill->GetGameObject()->SetActive(share > 0);
    }
    if (progressLabel)
        progressLabel->text = Loc::FormatText("{0} / {1}", {int64_t{progress.current}, int64_t{progress.target}});

    size_t shown = 0;
    for (const Data::RewardDefinition& reward : achievement.rewards) {
        if (shown == _rewards.size()) {
            // Without a row, a template or a view from it, the remaining rewards are left out.
            AchievementRewardView* view = rewardsRow && rewardTemplate ? rewardTemplate(rewardsRow) : nullptr;
            if (!view) break;
            _rewards.push_back(view);
        }
        _rewards[shown]->GetGameObject()->SetActive(true);
        _rewards[shown]->Bind(reward);
        ++shown;
    }
    // Cells from a longer earlier list are hidden, not destroyed: going from three rewards to one
    // hides cells 1 and 2.
    for (size_t i = shown; i < _rewards.size(); ++i) _rewards[i]->GetGameObject()->SetActive(false);

    if (claimButton) claimButton->GetGameObject()->SetActive(progress.CanClaim());
    if (claimedMark) claimedMark->SetActive(progress.claimed);
    if (readyMark) readyMark->SetActive(progress.CanClaim());
}

}  // namespace Tavolin::UI
