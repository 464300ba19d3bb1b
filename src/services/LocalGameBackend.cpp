// The backend's core: construction, loading (with repair and migration), saving, and the small
// record operations the profile, collection, booster, store and reward code share.
#include "services/LocalGameBackend.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.hpp"
#include "engine/core/Guid.hpp"

namespace Tavolin::Services {

LocalGameBackend::LocalGameBackend(std::shared_ptr<const Data::GameConfig> config, ISaveStorage& storage,
                                   INicknameValidator& nicknameValidator)
    : LocalGameBackend(std::move(config), storage, nicknameValidator, std::make_shared<Engine::Random>()) {}

LocalGameBackend::LocalGameBackend(std::shared_ptr<const Data::GameConfig> config, ISaveStorage& storage,
                                   INicknameValidator& nicknameValidator, std::shared_ptr<Engine::Random> rng)
    : _config(std::move(config)),
      _storage(storage),
      _nicknameValidator(nicknameValidator),
      _rng(rng ? std::move(rng) : std::make_shared<Engine::Random>()) {
    Load();
}

// --- Load and save ---

void LocalGameBackend::Load() {
    std::optional<PlayerSaveData> loaded;
    if (_storage.TryLoad(loaded) && loaded) _data = std::move(*loaded);
    else _data = CreateNewProfile();

    if (_data.decks.empty()) _data.decks.emplace_back();
    RebuildCardIndex();
    MigrateAndValidate();
    CheckAchievements(false);
}

PlayerSaveData LocalGameBackend::CreateNewProfile() const {
    PlayerSaveData data;
    data.playerId = Engine::Guid::New().ToString();
    data.createdAtUnix =
        std::chrono::duration_cast<std::chrono::seconds>(Engine::Clock::UtcNow().time_since_epoch()).count();
    data.decks.emplace_back();
    return data;
}

void LocalGameBackend::RebuildCardIndex() {
    _cardCounts.Clear();
    for (const CardStack& stack : _data.cards) {
        if (stack.id.empty()) continue;
        // A later stack of the same id replaces the earlier one, keeping the first one's place.
        if (stack.count > 0) _cardCounts.Set(stack.id, stack.count);
    }
}

namespace {

// Puts `value` within [low, high]; true when that changed it.
bool Clamp(int& value, int low, int high) {
    const int clamped = std::clamp(value, low, high);
    if (clamped == value) return false;
    value = clamped;
    return true;
}

// Counts below zero become zero, and stacks of one booster merge into the first of them, as
// every later change of the count goes to the first: a stack that hand-editing made negative
// cannot hide a later one. Stacks without an id go.
bool RepairStacks(std::vector<BoosterStack>& list) {
    bool changed = std::erase_if(list, [](const BoosterStack& stack) { return stack.boosterId.empty(); }) > 0;
    std::vector<BoosterStack> merged;
    for (BoosterStack& stack : list) {
        changed |= Clamp(stack.count, 0, std::numeric_limits<int>::max());
        auto first = std::find_if(merged.begin(), merged.end(),
                                  [&](const BoosterStack& m) { return m.boosterId == stack.boosterId; });
        if (first == merged.end()) {
            merged.push_back(std::move(stack));
            continue;
        }
        first->count = static_cast<int>(std::min<std::int64_t>(std::int64_t{first->count} + stack.count,
                                                                std::numeric_limits<int>::max()));
        changed = true;
    }
    list = std::move(merged);
    return changed;
}

}  // namespace

bool LocalGameBackend::RepairRanges() {
    constexpr int Most = std::numeric_limits<int>::max();
    // A hand-edited balance below zero would break every price comparison.
    bool changed = Clamp(_data.crystals, 0, Most);
    changed |= RepairStacks(_data.unopenedBoosters);
    changed |= RepairStacks(_data.boostersOpened);
    changed |= RepairStacks(_data.boostersBought);
    for (OfferClaim& claim : _data.offerClaims) changed |= Clamp(claim.claimCount, 0, Most);
    for (PackClaim& claim : _data.packClaims) changed |= Clamp(claim.count, 0, Most);
    // Welcome boosters are granted once, so the pending and the opened ones add up to one grant at most.
    const int welcome = _config && _config->welcomeBooster ? std::max(0, _config->welcomeBoosterCount) : Most;
    changed |= Clamp(_data.welcomeBoostersPending, 0, welcome);
    changed |= Clamp(_data.welcomeBoostersOpened, 0, welcome - _data.welcomeBoostersPending);
    changed |= Clamp(_data.nicknameChanges, 0, Most);
    changed |= Clamp(_data.botBattlesPlayed, 0, Most);
    changed |= Clamp(_data.botBattlesWon, 0, Most);
    changed |= Clamp(_data.activeDeckIndex, 0, static_cast<int>(_data.decks.size()) - 1);
    return changed;
}

void LocalGameBackend::MigrateAndValidate() {
    // Repaired first, so the migration below never reads a negative count.
    bool changed = RepairRanges();
    changed |= _data.saveVersion < PlayerSaveData::CurrentVersion;
    if (_data.saveVersion < 2) {
        // The migrated record replaces the player's only copy of the old one: keep that first.
        _storage.KeepCopyBeforeNextWrite("v1");
        // Version 1 did not count welcome boosters; those still held are the pending ones.
        if (_data.welcomeBonusGranted && _config && _config->welcomeBooster) {
            int held = FirstStackCount(_data.unopenedBoosters, _config->welcomeBooster->id);
            int pending = std::max(0, std::min(held, _config->welcomeBoosterCount));
            _data.welcomeBoostersPending = pending;
            _data.welcomeBoostersOpened = _config->welcomeBoosterCount - pending;
        }
        // Nor opened boosters: a one-time booster no longer held was opened once.
        for (const std::string& id : _data.oneTimePurchases) {
            if (FirstStackCount(_data.unopenedBoosters, id) == 0) AddToStack(_data.boostersOpened, id, 1);
        }
        // Nor claims: a claim with a date was claimed at least once.
        for (OfferClaim& claim : _data.offerClaims) {
            if (!claim.lastClaimDate.empty() && claim.claimCount == 0) claim.claimCount = 1;
        }
        _data.saveVersion = 2;
    }

    if (_data.registered) changed |= RepairEquipped();

    if (changed) Save();
}

bool LocalGameBackend::RepairEquipped() {
    // Content updates may withdraw a cosmetic; fall back to one the player may wear.
    bool changed = false;
    for (Data::CosmeticKind kind : {Data::CosmeticKind::Avatar, Data::CosmeticKind::Frame, Data::CosmeticKind::Title,
                                    Data::CosmeticKind::UserbarBackground}) {
        std::string equipped = GetEquipped(kind);
        if (equipped.empty() || IsUnlocked(kind, equipped)) continue;
        SetEquippedRaw(kind, FirstUnlocked(kind));
        changed = true;
    }
    return changed;
}

void LocalGameBackend::Save() {
    _data.cards.clear();
    _data.cards.reserve(_cardCounts.Size());
    for (const auto& [id, count] : _cardCounts) {
        if (count > 0) _data.cards.push_back(CardStack{id, count});
    }
    _storage.Save(_data);
}

// --- Shared internals ---

void LocalGameBackend::AddCrystals(std::int64_t delta, bool save) {
    std::int64_t balance = static_cast<std::int64_t>(_data.crystals) + delta;
    balance = std::clamp<std::int64_t>(balance, 0, std::numeric_limits<int>::max());
    _data.crystals = static_cast<int>(balance);
    if (save) Save();
    _crystalsChanged.Raise(_data.crystals);
}

void LocalGameBackend::AddCard(const std::string& cardId) {
    const int count = GetCount(cardId);
    if (count < std::numeric_limits<int>::max()) _cardCounts.Set(cardId, count + 1);
}

void LocalGameBackend::AddUnopened(const std::string& boosterId, int delta) {
    for (BoosterStack& stack : _data.unopenedBoosters) {
        if (stack.boosterId != boosterId) continue;
        stack.count = static_cast<int>(
            std::clamp<std::int64_t>(std::int64_t{stack.count} + delta, 0, std::numeric_limits<int>::max()));
        return;
    }
    if (delta > 0) _data.unopenedBoosters.push_back(BoosterStack{boosterId, delta});
}

void LocalGameBackend::AddToStack(std::vector<BoosterStack>& list, const std::string& id, int delta) {
    if (id.empty()) return;
    for (BoosterStack& stack : list) {
        if (stack.boosterId != id) continue;
        stack.count = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{stack.count} + delta,
                                                                std::numeric_limits<int>::min(),
                                                                std::numeric_limits<int>::max()));
        return;
    }
    list.push_back(BoosterStack{id, delta});
}

int LocalGameBackend::StackCount(const std::vector<BoosterStack>& list, const Data::BoosterDefinition* booster) {
    std::int64_t sum = 0;
    for (const BoosterStack& stack : list) {
        if (!booster || stack.boosterId == booster->id) sum += stack.count;
    }
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int LocalGameBackend::FirstStackCount(const std::vector<BoosterStack>& list, const std::string& id) {
    for (const BoosterStack& stack : list) {
        if (stack.boosterId == id) return stack.count;
    }
    return 0;
}

DeckData& LocalGameBackend::ActiveDeckData() {
    if (_data.decks.empty()) _data.decks.emplace_back();
    int last = static_cast<int>(_data.decks.size()) - 1;
    return _data.decks[static_cast<std::size_t>(std::clamp(_data.activeDeckIndex, 0, last))];
}

const DeckData& LocalGameBackend::ActiveDeckData() const {
    static const DeckData none;
    if (_data.decks.empty()) return none;
    int last = static_cast<int>(_data.decks.size()) - 1;
    return _data.decks[static_cast<std::size_t>(std::clamp(_data.activeDeckIndex, 0, last))];
}

}  // namespace Tavolin::Services
