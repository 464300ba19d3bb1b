// The simulated player's day, in this order: the free offers and crystal packs, whatever was
// opened, sold and claimed since, the shopping, the battles and the shopping again. Everything
// goes through the backend's own operations; only the choice of what to buy is the player's.
#include "services/EconomySimulation.hpp"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Clock.hpp"
#include "engine/core/Random.hpp"
#include "services/LocalGameBackend.hpp"
#include "services/LocalNicknameValidator.hpp"

namespace Tavolin::Services {

namespace {

using Data::BoosterDefinition;
using Data::CardRarity;

constexpr int HighestRarity = static_cast<int>(CardRarity::Silver);
// However generous the content, a day of shopping ends.
constexpr int MaxPurchasesPerDay = 2000;

// The record stays in memory and nothing is written anywhere.
class NoStorage final : public ISaveStorage {
public:
    bool TryLoad(std::optional<PlayerSaveData>& data) override {
        data.reset();
        return false;
    }
    void Save(const PlayerSaveData&) override {}
    void Delete() override {}
};

// The process's clock becomes this fake one for as long as it lives.
class ClockOverride {
public:
    explicit ClockOverride(std::shared_ptr<Engine::FakeClock> clock) : _previous(Engine::Clock::Current()) {
        Engine::Clock::SetCurrent(std::move(clock));
    }
    ~ClockOverride() { Engine::Clock::SetCurrent(_previous); }
    ClockOverride(const ClockOverride&) = delete;
    ClockOverride& operator=(const ClockOverride&) = delete;

private:
    std::shared_ptr<Engine::IClock> _previous;
};

// What one booster promises the player now: new cards, and the crystals its duplicates sell for.
struct Promise {
    double newCards = 0;
    double resale = 0;
};

// The generator's rarity fall-back: the asked rarity, then commoner ones, then rarer ones.
const std::vector<const Data::CardDefinition*>* PoolFor(
    const std::array<std::vector<const Data::CardDefinition*>, HighestRarity + 1>& byRarity, int rarity) {
    if (!byRarity[static_cast<size_t>(rarity)].empty()) return &byRarity[static_cast<size_t>(rarity)];
    for (int r = rarity - 1; r >= 0; --r)
        if (!byRarity[static_cast<size_t>(r)].empty()) return &byRarity[static_cast<size_t>(r)];
    for (int r = rarity + 1; r <= HighestRarity; ++r)
        if (!byRarity[static_cast<size_t>(r)].empty()) return &byRarity[static_cast<size_t>(r)];
    return nullptr;
}

// Each draw counted on its own (the generator's no-repeat inside one booster is left out, which
// undercounts new cards a little): the chance of the slot, the rarity weights as the generator
// reads them, and the share of unowned cards in the pool the draw falls to.
Promise PromiseOf(const BoosterDefinition& booster, const Data::GameConfig& config, const LocalGameBackend& player,
                  bool sell) {
    Promise promise;
    const Data::CardDatabase* cards = config.cards.get();
    if (!cards) return promise;
    const auto sellPrice = [&](CardRarity rarity) { return config.rarity ? config.rarity->GetSellPrice(rarity) : 1; };
    const std::vector<const Data::CardDefinition*> pool = cards->GetCards(booster.seriesIds);
    if (booster.contentMode == Data::BoosterContentMode::AllCardsOfSeries) {
        for (const Data::CardDefinition* card : pool) {
            if (!player.IsOwned(card->id)) promise.newCards += 1;
            else if (sell) promise.resale += sellPrice(card->rarity);
        }
        return promise;
    }
    std::array<std::vector<const Data::CardDefinition*>, HighestRarity + 1> byRarity;
    for (const Data::CardDefinition* card : pool) {
        const int r = static_cast<int>(card->rarity);
        if (r >= 0 && r <= HighestRarity) byRarity[static_cast<size_t>(r)].push_back(card);
    }
    for (const Data::BoosterSlot& slot : booster.slots) {
        const double draws = std::max(0, slot.count) * std::clamp(static_cast<double>(slot.chance), 0.0, 1.0);
        std::vector<std::pair<int, double>> rarities;
        double sum = 0;
        for (const Data::RarityWeight& w : slot.rarityWeights) sum += std::max(0.0f, w.weight);
        if (slot.rarityWeights.empty()) rarities.emplace_back(0, 1.0);
        else if (sum <= 0) rarities.emplace_back(static_cast<int>(slot.rarityWeights.front().rarity), 1.0);
        else
            for (const Data::RarityWeight& w : slot.rarityWeights)
                rarities.emplace_back(static_cast<int>(w.rarity), std::max(0.0f, w.weight) / sum);
        for (const auto& [rarity, share] : rarities) {
            const auto* cardsOfRarity = PoolFor(byRarity, std::clamp(rarity, 0, HighestRarity));
            if (!cardsOfRarity) continue;
            int unowned = 0;
            for (const Data::CardDefinition* card : *cardsOfRarity) unowned += player.IsOwned(card->id) ? 0 : 1;
            const double newShare = static_cast<double>(unowned) / static_cast<double>(cardsOfRarity->size());
            promise.newCards += draws * share * newShare;
            if (sell) promise.resale += draws * share * (1 - newShare) * sellPrice(cardsOfRarity->front()->rarity);
        }
    }
    return promise;
}

class Day {
public:
    Day(LocalGameBackend& player, const Data::GameConfig& config, const EconomySimulation::Options& options,
        EconomySimulation::Player& run)
        : _player(player), _config(config), _options(options), _run(run) {
        const auto add = [this](const Data::AssetPtr<BoosterDefinition>& booster) {
            if (booster) _boosters.try_emplace(booster->id, booster);
        };
        add(config.welcomeBooster);
        if (config.shop)
            for (const Data::ShopSection& section : config.shop->sections)
                for (const auto& booster : section.boosters) {
                    add(booster);
                    if (booster) _shop.push_back(booster);
                }
    }

    void ClaimFreeCrystals() {
        if (!_config.shop) return;
        for (const Data::FreeOfferDefinition& offer : _config.shop->freeOffers)
            if (_player.IsOfferAvailable(&offer)) _run.fromOffers += Gained([&] { _player.ClaimOfferAsync(&offer); });
        // Packs count only while they are free to everybody; a development grant is no income.
        if (!_player.CrystalPacksFree()) return;
        for (const Data::CrystalPackDefinition& pack : _config.shop->crystalPacks)
            while (_player.CrystalPackClaimsLeft(&pack) > 0)
                _run.fromPacks += Gained([&] { _player.PurchaseCrystalPackAsync(&pack); });
    }

    // Opens what is held, sells the duplicates and takes every reward ready, until nothing more
    // comes of it (a reward can be a booster, whose cards can complete another achievement).
    void Settle() {
        for (bool changed = true; changed;) {
            changed = false;
            // A copy: opening changes the list.
            const std::vector<BoosterStack> held = _player.SaveData().unopenedBoosters;
            for (const BoosterStack& stack : held) {
                auto found = _boosters.find(stack.boosterId);
                if (found == _boosters.end()) continue;
                for (int i = 0; i < stack.count; ++i) _player.OpenAsync(found->second);
                changed = changed || stack.count > 0;
            }
            if (_options.sellDuplicates && _player.DuplicateCount() > 0)
                _run.fromSales += Gained([&] { _player.SellAllDuplicatesAsync(); });
            for (const Data::AchievementDefinition& achievement : _player.All()) {
                if (!_player.GetProgress(&achievement).CanClaim()) continue;
                _run.fromRewards += Gained([&] { _player.ClaimAsync(&achievement); });
                changed = true;
            }
        }
    }

    // Buys the booster with the most new cards per crystal (after what its duplicates sell for)
    // while it can be paid; when it cannot, the player saves for it rather than buy something else.
    void Shop(int day) {
        for (int bought = 0; bought < MaxPurchasesPerDay; ++bought) {
            Settle();
            const Data::AssetPtr<BoosterDefinition>* best = nullptr;
            double bestValue = 0;
            for (const auto& booster : _shop) {
                if (booster->price <= 0 && !booster->oneTimePurchase) continue;
                if (booster->oneTimePurchase && _player.WasPurchased(booster)) continue;
                const Promise promise = PromiseOf(*booster, _config, _player, _options.sellDuplicates);
                if (promise.newCards <= 1e-9) continue;
                const double value = promise.newCards / std::max(1.0, booster->price - promise.resale);
                if (value > bestValue) bestValue = value, best = &booster;
            }
            std::string error;
            if (!best || !_player.CanPurchase(*best, 1, error)) break;
            _run.spent -= Gained([&] { _player.PurchaseAsync(*best, 1); });
            _run.boostersBought += 1;
            if ((*best)->oneTimePurchase && _run.oneTimeBoosterDay == 0) _run.oneTimeBoosterDay = day;
        }
        Settle();
    }

    void PlayBattles(int day, Engine::Random& luck) {
        if (_player.UniqueOwnedCount() < _player.MaxSize()) return;
        if (_run.firstBattleDay == 0) _run.firstBattleDay = day;
        for (int i = 0; i < _options.battlesPerDay; ++i) {
            const double roll = luck.NextDouble();
            const int outcome = roll < _options.winRate ? 1 : roll < _options.winRate + _options.drawRate ? 0 : -1;
            _run.fromBattles += Gained([&] { _player.RecordBotBattle(outcome); });
        }
    }

private:
    template <class F>
    int64_t Gained(F operation) {
        const int64_t before = _player.Crystals();
        operation();
        return _player.Crystals() - before;
    }

    LocalGameBackend& _player;
    const Data::GameConfig& _config;
    const EconomySimulation::Options& _options;
    EconomySimulation::Player& _run;
    std::map<std::string, Data::AssetPtr<BoosterDefinition>> _boosters;  // every booster the player can hold, by id
    std::vector<Data::AssetPtr<BoosterDefinition>> _shop;                 // what the shop sells, in its order
};

}  // namespace

EconomySimulation::EconomySimulation(std::shared_ptr<const Data::GameConfig> config, Options options)
    : _config(std::move(config)), _options(options) {}

int EconomySimulation::CatalogueSize() const { return _config && _config->cards ? _config->cards->Count() : 0; }

EconomySimulation::Player EconomySimulation::Run(uint32_t seed) const {
    Player run;
    if (!_config || !_config->cards) return run;

    // A Monday morning; every day after it starts a little after the local midnight.
    auto clock = std::make_shared<Engine::FakeClock>(std::chrono::sys_days{std::chrono::year{2027} / 3 / 1} + std::chrono::hours(9));
    ClockOverride installed(clock);
    NoStorage storage;
    LocalNicknameValidator validator(_config->nicknameMinLength, _config->nicknameMaxLength);
    LocalGameBackend player(_config, storage, validator, std::make_shared<Engine::Random>(seed));
    Engine::Random luck(seed ^ 0x9e3779b9u);

    std::string avatar;
    if (_config->avatars)
        for (const Data::CosmeticEntry& entry : _config->avatars->GetEntries(Data::CosmeticKind::Avatar))
            if (player.IsUnlocked(Data::CosmeticKind::Avatar, entry.id)) {
                avatar = entry.id;
                break;
            }
    player.RegisterAsync("Collector", avatar);
    player.GrantWelcomeBonusAsync();
    player.MarkWelcomeShown();

    const int total = CatalogueSize();
    const auto reached = [total](int owned, int percent) { return total > 0 && owned * 100 >= total * percent; };
    Day day(player, *_config, _options, run);
    for (int d = 1; d <= _options.days; ++d) {
        day.ClaimFreeCrystals();
        day.Shop(d);
        day.PlayBattles(d, luck);
        day.Shop(d);

        const int owned = std::min(player.UniqueOwnedCount(), total);
        run.ownedByDay.push_back(owned);
        if (run.dayTo50 == 0 && reached(owned, 50)) run.dayTo50 = d;
        if (run.dayTo90 == 0 && reached(owned, 90)) run.dayTo90 = d;
        if (run.dayTo100 == 0 && reached(owned, 100)) run.dayTo100 = d;
        clock->Advance(player.TimeUntilDailyReset() + std::chrono::hours(2));
    }
    return run;
}

}  // namespace Tavolin::Services
