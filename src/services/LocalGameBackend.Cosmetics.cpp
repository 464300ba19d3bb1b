// The cosmetics side of the backend: what is unlocked, what is equipped, and granting rewards
// (crystals, boosters, series cards and cosmetics) for achievements and codes.
#include <algorithm>
#include <utility>

#include "services/ErrorKeys.hpp"
#include "services/LocalGameBackend.hpp"

namespace Tavolin::Services {

using Data::CosmeticKind;

namespace {
bool ListContains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

// Goes through the const overload, so the choice of field per kind is written in one switch only.
// The cast merely takes off the const that as_const put on.
std::string& LocalGameBackend::EquippedField(CosmeticKind kind) {
    return const_cast<std::string&>(std::as_const(*this).EquippedField(kind));
}

const std::string& LocalGameBackend::EquippedField(CosmeticKind kind) const {
    switch (kind) {
        case CosmeticKind::Frame: return _data.frameId;
        case CosmeticKind::Title: return _data.titleId;
        case CosmeticKind::UserbarBackground: return _data.userbarBackgroundId;
        // A kind without a case of its own is treated as an avatar, here and in UnlockedList. A
        // new kind needs a case in both switches, or its ids mix with the avatar ids.
        case CosmeticKind::Avatar:
        default: return _data.avatarId;
    }
}

// Hands out the stored list itself, so what GrantRewards appends goes straight into the profile
// data.
std::vector<std::string>& LocalGameBackend::UnlockedList(CosmeticKind kind) {
    return const_cast<std::vector<std::string>&>(std::as_const(*this).UnlockedList(kind));
}

const std::vector<std::string>& LocalGameBackend::UnlockedList(CosmeticKind kind) const {
    switch (kind) {
        case CosmeticKind::Frame: return _data.unlockedFrames;
        case CosmeticKind::Title: return _data.unlockedTitles;
        case CosmeticKind::UserbarBackground: return _data.unlockedBackgrounds;
        case CosmeticKind::Avatar:
        default: return _data.unlockedAvatars;
    }
}

// The id must still have a valid entry in the config. An id that was unlocked once but has since
// left the config counts as locked, although it stays in the profile's list. Entries available by
// default need no record there.
bool LocalGameBackend::IsUnlocked(CosmeticKind kind, const std::string& id) const {
    if (!_config || !_config->avatars || id.empty()) return false;
    Data::CosmeticEntry entry = _config->avatars->GetEntry(kind, id);
    if (!entry.IsValid()) return false;
    return entry.availableByDefault || ListContains(UnlockedList(kind), id);
}

std::string LocalGameBackend::GetEquipped(CosmeticKind kind) const { return EquippedField(kind); }

// Writes without checking the unlock, saving or raising events; the caller has to do that, as
// EquipAsync does.
void LocalGameBackend::SetEquippedRaw(CosmeticKind kind, const std::string& id) { EquippedField(kind) = id; }

// The order of the config's entries decides which one wins. The result is empty if there is no
// config or nothing of this kind is unlocked.
std::string LocalGameBackend::FirstUnlocked(CosmeticKind kind) const {
    if (!_config || !_config->avatars) return {};
    for (const Data::CosmeticEntry& entry : _config->avatars->GetEntries(kind))
        if (IsUnlocked(kind, entry.id)) return entry.id;
    return {};
}

Engine::Task<OperationResult> LocalGameBackend::EquipAsync(CosmeticKind kind, const std::string& id) {
    if (!IsUnlocked(kind, id)) return Engine::Task<OperationResult>::FromResult(OperationResult::Fail(ErrorKeys::CosmeticLocked));
    // Equipping what is already worn succeeds without a save or an event.
    if (EquippedField(kind) != id) {
        SetEquippedRaw(kind, id);
        Save();
        _profileChanged.Raise();
        _cosmeticsChanged.Raise();
    }
    return Engine::Task<OperationResult>::FromResult(OperationResult::Ok());
}

// Rewards are applied first, then saved once, and only then announced, so listeners find the
// finished state and several boosters raise one event. RedeemAsync records its code just before
// calling this and relies on the save here to store it.
void LocalGameBackend::GrantRewards(const std::vector<Data::RewardDefinition>& rewards) {
    bool boostersChanged = false, collectionChanged = false, cosmeticsChanged = false;
    for (const Data::RewardDefinition& reward : rewards) {
        CosmeticKind kind;
        // IsCosmetic also fills in the kind, which has no value before that and is read only
        // inside this branch.
        if (Data::RewardDefinition::IsCosmetic(reward.type, kind)) {
            if (reward.id.empty()) continue;
            std::vector<std::string>& unlocked = UnlockedList(kind);
            // The list holds an id once, however often it is granted. The change is announced even
            // when the id was already there.
            if (!ListContains(unlocked, reward.id)) unlocked.push_back(reward.id);
            cosmeticsChanged = true;
            continue;
        }
        switch (reward.type) {
            case Data::RewardType::Crystals: AddCrystals(reward.amount, false); break;
            case Data::RewardType::Booster:
                // A zero or negative amount is ignored, so a reward cannot take boosters away.
                if (!reward.id.empty() && reward.amount > 0) {
                    AddUnopened(reward.id, reward.amount);
                    boostersChanged = true;
                }
                break;
            case Data::RewardType::SeriesCards:
                if (!reward.id.empty() && Cards()) {
                    // At least n copies of every card of the series; richer cards keep their count.
                    const int n = std::max(1, reward.amount);
                    const std::string series[] = {reward.id};
                    // With n = 2, counts of 0, 1 and 5 become 2, 2 and 5, and granting the same
                    // reward again adds nothing.
                    for (const Data::CardDefinition* card : Cards()->GetCards(series))
                        if (!card->id.empty() && GetCount(card->id) < n) _cardCounts.Set(card->id, n);
                    collectionChanged = true;
                }
                break;
            default: break;
        }
    }
    Save();
    if (boostersChanged) _boostersChanged.Raise();
    if (collectionChanged) _collectionChanged.Raise();
    if (cosmeticsChanged) _cosmeticsChanged.Raise();
}

}  // namespace Tavolin::Services
