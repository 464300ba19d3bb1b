// Listing, ordering and claiming achievements; the list redraws whenever progress changes.
#include "ui/profile/AchievementsPopup.hpp"

#include <algorithm>

#include "audio/AudioManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/base/MessagePopup.hpp"
#include "ui/base/Popups.hpp"
#include "ui/profile/AchievementItem.hpp"

namespace Tavolin::UI {

using namespace Engine;
using Services::GameServices;

// Shows achievements as a sorted list and lets the player collect the rewards of finished ones. A
// redraw asks the achievements service for the definitions and their progress, sorts them into
// three groups and binds them to rows, which are made once per id and then reused. A tap on a
// row's claim button ends in Claim, which lets one request run at a time through _busy. Claim does
// not touch the rows itself: they follow the service's change event, which is subscribed while the
// popup is enabled.
void AchievementsPopup::Awake() {
    if (closeButton) _close = closeButton->Clicked().Subscribe([this] { Close(); });
}

void AchievementsPopup::OnEnable() {
    // Leaving here skips the language subscription as well, so nothing redraws by itself until the
    // popup is next enabled.
    if (!GameServices::IsInitialized()) return;
    if (auto* achievements = GameServices::Achievements())
        _services += achievements->AchievementsChanged().Subscribe([this] { Redraw(); });
    _services += Loc::LanguageChanged().Subscribe([this] { Redraw(); });
}

void AchievementsPopup::OnDisable() { _services.Clear(); }

void AchievementsPopup::Show() {
    Open();
    Redraw();
    // Scrolling belongs to Show and not to Redraw, so a progress change while the popup is open
    // does not move the list under the player's finger.
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

AchievementItem* AchievementsPopup::RowFor(const Data::AchievementDefinition& achievement) {
    if (auto it = _rows.find(achievement.id); it != _rows.end()) return it->second;
    AchievementItem* row = list && itemTemplate ? itemTemplate(list) : nullptr;
    if (!row) return nullptr;
    row->GetGameObject()->SetName("AchievementItem." + achievement.id);
    // Subscribed only when the row is made, because later redraws reuse it; a second subscription
    // would call Claim twice for one tap.
    _rowClaims += row->ClaimClicked().Subscribe([this](const Data::AchievementDefinition& a) { Claim(a); });
    _rows[achievement.id] = row;
    return row;
}

void AchievementsPopup::Redraw() {
    auto* service = GameServices::Achievements();
    if (!service) return;

    // Ready to claim first, then in progress, then claimed; authored order within each. A
    // hidden achievement stays out of sight until it has been reached.
    struct Listed {
        const Data::AchievementDefinition* achievement;
        Services::AchievementProgress progress;
        int group;
    };
    std::vector<Listed> listed;
    for (const Data::AchievementDefinition& a : service->All()) {
        if (a.id.empty()) continue;
        Services::AchievementProgress progress = service->GetProgress(&a);
        if (a.hidden && !progress.completed) continue;
        // Claimable is tested before claimed, and whatever is neither falls into the middle group.
        listed.push_back({&a, progress, progress.CanClaim() ? 0 : progress.claimed ? 2 : 1});
    }
    // The sort must be stable to keep the service's order inside a group: A, B, C, D with groups
    // 1, 0, 2, 0 come out as B, D, A, C.
    std::stable_sort(listed.begin(), listed.end(), [](const Listed& x, const Listed& y) { return x.group < y.group; });

    // All rows go dark first, so a row whose achievement is no longer listed stays hidden; the
    // loop below wakes the others.
    for (auto& [id, row] : _rows) row->GetGameObject()->SetActive(false);
    int index = 0, completed = 0;
    for (const Listed& entry : listed) {
        // Counted before the row is looked up, so the summary is right even when no row could be
        // made. A hidden achievement not yet reached is in neither of its two numbers.
        completed += entry.progress.completed;
        AchievementItem* row = RowFor(*entry.achievement);
        if (!row) continue;
        row->GetGameObject()->SetActive(true);
        row->GetGameObject()->SetSiblingIndex(index++);
        row->Bind(*entry.achievement, entry.progress);
    }
    if (summaryLabel)
        summaryLabel->text = Loc::Format("achievements.summary", completed, static_cast<int>(listed.size()));
}

// Walks the list's children because _rows is ordered by id, not by place on screen.
std::vector<AchievementItem*> AchievementsPopup::Rows() const {
    std::vector<AchievementItem*> rows;
    if (!list) return rows;
    for (GameObject* child : list->Children())
        if (auto* row = child->GetComponent<AchievementItem>(); row && child->ActiveSelf()) rows.push_back(row);
    return rows;
}

void AchievementsPopup::Claim(const Data::AchievementDefinition& achievement) {
    auto* service = GameServices::Achievements();
    // The flag covers the whole popup, so a tap on another row is ignored too while a claim is
    // pending.
    if (_busy || !service) return;
    _busy = true;
    // The popup may be destroyed before the answer arrives, so the callback holds it weakly and
    // gives up if it is gone.
    WeakRef<AchievementsPopup> self(this);
    // The definition lives in the configuration asset, which outlives the popup.
    const Data::AchievementDefinition* claimed = &achievement;
    service->ClaimAsync(claimed).Then([self, claimed](const Services::OperationResult& result) {
        AchievementsPopup* popup = self.Get();
        if (!popup) return;
        // Cleared before the result is examined, so a failed claim can be tried again.
        popup->_busy = false;
        if (!result.Success()) {
            Popups::ShowError(result.ErrorKey());
            return;
        }
        Audio::AudioManager::Play(Data::Sfx::Reward);
        if (MessagePopup* message = Popups::Message())
            message->Show(Loc::Get("achievements.reward_title"),
                          claimed->title.Get(Loc::Language()) + "\n\n" +
                              Data::RewardDefinition::DescribeAll(claimed->rewards, GameServices::Config()));
    });
}

}  // namespace Tavolin::UI
