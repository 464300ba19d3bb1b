// The achievement side of the backend: progress from the record's counters, recording and
// announcing completions, claiming rewards by hand, and paying for finished bot battles.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "services/AchievementProgress.hpp"
#include "services/ErrorKeys.hpp"
#include "services/LocalGameBackend.hpp"

namespace Tavolin::Services {

using Data::AchievementCondition;
using Data::AchievementDefinition;

namespace {
bool ListContains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
// Bounds a 64-bit count to 0..INT_MAX. Callers add in 64 bits first, so a counter already at
// INT_MAX stays there after one more instead of overflowing.
int ClampToInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, 0, INT_MAX)); }
}  // namespace

const std::vector<AchievementDefinition> LocalGameBackend::NoAchievements{};

// Returns a reference in both cases, which is why the empty fallback is a static member and not a
// local. Pointers taken to its elements stay usable only while the configuration's list is
// unchanged.
const std::vector<AchievementDefinition>& LocalGameBackend::All() const {
    if (!_config || !_config->achievements) return NoAchievements;
    return _config->achievements->achievements;
}

// Computes progress afresh from the record on each call and changes nothing. Null gives a default
// AchievementProgress.
AchievementProgress LocalGameBackend::GetProgress(const AchievementDefinition* a) const {
    AchievementProgress progress;
    if (!a) return progress;
    // At least 1, so an authored target of 0 or below is not met by a counter still at 0.
    progress.target = std::max(1, a->target);

    std::int64_t current = 0;
    switch (a->condition) {
        case AchievementCondition::OpenWelcomeBoosters: current = _data.welcomeBoostersOpened; break;
        case AchievementCondition::ChangeNickname: current = _data.nicknameChanges; break;
        case AchievementCondition::OwnUniqueCards: current = UniqueOwnedCount(); break;
        case AchievementCondition::OwnTotalCards:
            for (const auto& [id, count] : _cardCounts) current += count;
            break;
        case AchievementCondition::RedeemCheatCodes: current = static_cast<std::int64_t>(_data.redeemedCodes.size()); break;
        case AchievementCondition::ClaimFreeOffer:
            // An empty offerId in the achievement counts the claims of every offer.
            for (const OfferClaim& claim : _data.offerClaims)
                if (a->offerId.empty() || claim.offerId == a->offerId) current += claim.claimCount;
            break;
        case AchievementCondition::OpenBoosters: current = StackCount(_data.boostersOpened, a->booster.get()); break;
        case AchievementCondition::CollectSeries: {
            std::vector<const Data::CardDefinition*> pool;
            // Without a catalogue the pool stays empty. A target of 0 then becomes 1 with nothing
            // counted, so an empty series does not complete by itself.
            if (Cards()) pool = Cards()->GetCards(a->seriesIds);
            // Target 0 means the whole series, however large it grows.
            if (a->target <= 0) progress.target = std::max(1, static_cast<int>(pool.size()));
            // A card counts once however many copies are held: 3 copies of one card and 1 of
            // another give 2.
            for (const Data::CardDefinition* card : pool) current += GetCount(card->id) > 0 ? 1 : 0;
            break;
        }
        case AchievementCondition::BuyBoosters: current = StackCount(_data.boostersBought, a->booster.get()); break;
        case AchievementCondition::WinBotBattles: current = _data.botBattlesWon; break;
        default: current = 0; break;
    }

    progress.claimed = ListContains(_data.achievementsClaimed, a->id);
    // Once recorded, completion stays even when the counter falls (cards sold, say).
    progress.completed =
        progress.claimed || current >= progress.target || ListContains(_data.achievementsNotified, a->id);
    // With a target of 10, a count of 7 shows 7 and a count of 15 shows 10. If completion was
    // recorded earlier and the count has since dropped to 7, it still shows 10.
    progress.current = progress.completed ? progress.target : std::min(ClampToInt(current), progress.target);
    return progress;
}

int LocalGameBackend::ClaimableCount() const {
    int n = 0;
    for (const AchievementDefinition& a : All())
        if (!a.hidden && GetProgress(&a).CanClaim()) ++n;
    return n;
}

// Records completions not yet in achievementsNotified. With notify false they are recorded
// silently, and later checks skip them, so they are never announced from here.
void LocalGameBackend::CheckAchievements(bool notify) {
    // Before registration nothing is announced; the next notified check or launch catches up.
    if (notify && !_data.registered) return;

    // Collected first and announced after the loop, so handlers run only once the whole batch is
    // recorded and Save has been called.
    std::vector<const AchievementDefinition*> newlyCompleted;
    for (const AchievementDefinition& a : All()) {
        if (a.id.empty() || ListContains(_data.achievementsNotified, a.id)) continue;
        if (!GetProgress(&a).completed) continue;
        _data.achievementsNotified.push_back(a.id);
        newlyCompleted.push_back(&a);
    }
    if (!newlyCompleted.empty()) Save();
    if (!notify) return;

    // Raised on every notified check, even with nothing newly completed, because progress below
    // the target may have moved.
    _achievementsChanged.Raise();
    for (const AchievementDefinition* a : newlyCompleted)
        if (!a->hidden) _achievementCompleted.Raise(*a);
}

Engine::Task<OperationResult> LocalGameBackend::ClaimAsync(const AchievementDefinition* a) {
    auto fail = [](const char* key) { return Engine::Task<OperationResult>::FromResult(OperationResult::Fail(key)); };
    if (!a) return fail(ErrorKeys::Unknown);
    AchievementProgress progress = GetProgress(a);
    // Tested before completion, since a claimed achievement also reports itself completed.
    if (progress.claimed) return fail(ErrorKeys::AchievementClaimed);
    if (!progress.completed) return fail(ErrorKeys::AchievementNotReady);

    // Recorded before the rewards are granted, so a second claim made while they are being granted
    // fails as already claimed.
    _data.achievementsClaimed.push_back(a->id);
    // Keeps a later CheckAchievements from announcing an achievement the player has already
    // claimed.
    if (!ListContains(_data.achievementsNotified, a->id)) _data.achievementsNotified.push_back(a->id);
    GrantRewards(a->rewards);
    _achievementsChanged.Raise();
    return Engine::Task<OperationResult>::FromResult(OperationResult::Ok());
}

int LocalGameBackend::RecordBotBattle(int outcome) {
    _data.botBattlesPlayed = ClampToInt(static_cast<std::int64_t>(_data.botBattlesPlayed) + 1);
    int reward = 0;
    if (outcome > 0) {
        _data.botBattlesWon = ClampToInt(static_cast<std::int64_t>(_data.botBattlesWon) + 1);
        reward = _config ? _config->botWinReward : 0;
    } else if (outcome == 0) {
        reward = _config ? _config->botDrawReward : 0;
    }
    if (reward > 0) AddCrystals(reward, false);
    // Runs after a loss too, since botBattlesPlayed has changed. The check below comes last so
    // that it sees the new win count.
    Save();
    CheckAchievements(true);
    // A negative configured reward is not paid, and is reported as 0.
    return std::max(0, reward);
}

}  // namespace Tavolin::Services
