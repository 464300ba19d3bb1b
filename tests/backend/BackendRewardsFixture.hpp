// A backend over an in-memory save and a small hand-built configuration, for the booster, store,
// cosmetics, achievement and code tests. Saves and events go into one journal, in order.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/platform/Application.hpp"
#include "services/AchievementProgress.hpp"
#include "services/BoosterOpenResult.hpp"
#include "services/LocalGameBackend.hpp"

namespace Tavolin::Tests::Rewards {

using Journal = std::vector<std::string>;

// Keeps the record in an optional in place of a file. A test can seed `stored` before the backend
// loads it and inspect it after a save, with no disk involved.
class MemoryStorage final : public Services::ISaveStorage {
public:
    std::optional<Services::PlayerSaveData> stored;
    int saves = 0;
    // Not owned. While it is null, saves are still counted and stored but leave no journal line.
    Journal* journal = nullptr;

    bool TryLoad(std::optional<Services::PlayerSaveData>& data) override {
        // Assigned even when nothing is stored, so a caller's older value is cleared whenever the
        // result is false.
        data = stored;
        return stored.has_value();
    }
    void Save(const Services::PlayerSaveData& data) override {
        stored = data;
        ++saves;
        // Pushed after the record is stored. Its place between the event lines shows whether the
        // save came before or after each event.
        if (journal) journal->push_back("Save");
    }
    void Delete() override { stored.reset(); }
};

class AcceptingValidator final : public Services::INicknameValidator {
public:
    // Accepts any nickname with a ready result, so a test can read the outcome at once.
    Engine::Task<Services::OperationResult> ValidateAsync(const std::string&) override {
        return Engine::Task<Services::OperationResult>::FromResult(Services::OperationResult::Ok());
    }
};

inline Data::CardDefinition Card(std::string id, std::string series, Data::CardRarity rarity = Data::CardRarity::Common) {
    Data::CardDefinition c;
    c.id = std::move(id);
    c.seriesId = std::move(series);
    c.rarity = rarity;
    return c;
}

class BackendRewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The build flag, the TZ variable and the current clock are process-wide. The first two
        // are noted here so that TearDown can put them back.
        _wasDevelopment = Engine::Application::IsDevelopmentBuild();
        // getenv returns null when TZ is unset. `_oldTz` then stays empty, which SetZone takes as
        // a request to remove the variable. The text is copied because a later setenv may
        // invalidate the pointer.
        if (const char* tz = std::getenv("TZ")) _oldTz = tz;
        Engine::Clock::SetCurrent(clock);

        // Series s1: five commons c1..c5 and two rares r1, r2. Series s2: x1, x2.
        for (const char* id : {"c1", "c2", "c3", "c4", "c5"}) cards->cards.push_back(Card(id, "s1"));
        cards->cards.push_back(Card("r1", "s1", Data::CardRarity::Rare));
        cards->cards.push_back(Card("r2", "s1", Data::CardRarity::Rare));
        cards->cards.push_back(Card("x1", "s2"));
        cards->cards.push_back(Card("x2", "s2"));

        basic->id = "basic";
        basic->price = 30;
        basic->seriesIds = {"s1"};
        Data::BoosterSlot five;
        five.count = 5;
        five.rarityWeights = {{Data::CardRarity::Common, 3}, {Data::CardRarity::Rare, 1}};
        basic->slots = {five};
        *welcome = *basic;
        // The copy above is taken after `basic` is complete, so welcome has the same slots and
        // series. Only the id and price differ.
        welcome->id = "welcome";
        welcome->price = 0;
        starter->id = "starter";
        starter->price = 10;
        starter->oneTimePurchase = true;
        starter->seriesIds = {"s2"};
        // No slots are set for this one: its contents come from series s2, which holds x1 and x2.
        starter->contentMode = Data::BoosterContentMode::AllCardsOfSeries;

        Data::FreeOfferDefinition offer;
        offer.id = "daily";
        offer.crystals = 100;
        shop->freeOffers = {offer};
        Data::CrystalPackDefinition pack;
        pack.id = "small";
        pack.crystals = 500;
        shop->crystalPacks = {pack};

        // Every catalogue here except the titles has at least one entry that is not available by
        // default, for tests that need something locked.
        avatars->avatars = {Avatar("fox", true), Avatar("owl", true), Avatar("dragon", false)};
        avatars->frames = {Cosmetic("plain", true), Cosmetic("gold", false), Cosmetic("silver", false)};
        avatars->titles = {Cosmetic("novice", true)};
        avatars->userbarBackgrounds = {Cosmetic("grey", true), Cosmetic("stars", false)};

        // The configuration shares these objects with the fixture. Editing `shop` in a test
        // therefore edits what the backend's configuration points at, even after Start.
        config->cards = cards;
        config->shop = shop;
        config->avatars = avatars;
        config->achievements = achievements;
        config->cheatCodes = codes;
        config->welcomeBooster = welcome;
    }

    void TearDown() override {
        // The backend goes first, while its clock is still installed. The globals are restored
        // afterwards, or later tests in the process would inherit this test's zone and build flag.
        backend.reset();
        Engine::Clock::SetCurrent(nullptr);
        Engine::Application::SetDevelopmentBuild(_wasDevelopment);
        SetZone(_oldTz);
    }

    static void SetZone(const std::string& zone) {
        if (zone.empty()) ::unsetenv("TZ");
        else ::setenv("TZ", zone.c_str(), 1);
    }

    static Data::AvatarDefinition Avatar(std::string id, bool byDefault) {
        Data::AvatarDefinition a;
        a.id = std::move(id);
        a.availableByDefault = byDefault;
        return a;
    }
    static Data::CosmeticDefinition Cosmetic(std::string id, bool byDefault) {
        Data::CosmeticDefinition c;
        c.id = std::move(id);
        c.availableByDefault = byDefault;
        return c;
    }

    // A registered player with some crystals and one empty deck.
    static Services::PlayerSaveData Registered(int crystals = 100) {
        Services::PlayerSaveData data;
        // 32 lower-case hex digits, the same shape a first launch generates.
        data.playerId = "0123456789abcdef0123456789abcdef";
        data.registered = true;
        data.nickname = "Tester";
        data.avatarId = "fox";
        data.crystals = crystals;
        data.decks.emplace_back();
        return data;
    }

    // Creates the backend over `data` with a fixed seed, then starts the journal afresh.
    void Start(std::optional<Services::PlayerSaveData> data = Registered(), std::uint32_t seed = 42) {
        // The previous backend is destroyed before its storage is refilled, so two backends never
        // work on the same storage. This also lets a test call Start several times.
        backend.reset();
        storage.stored = std::move(data);
        storage.journal = nullptr;
        // The journal is detached here because construction loads the record and may save a
        // repaired or migrated one. The fixed seed makes random draws repeatable.
        backend = std::make_unique<Services::LocalGameBackend>(config, storage, validator,
                                                               std::make_shared<Engine::Random>(seed));
        // Saves made during construction are dropped from the count, so a test sees only what its
        // own calls cause.
        storage.saves = 0;
        storage.journal = &journal;
        journal.clear();
        Subscribe();
    }

    void Subscribe() {
        // Drops the handlers bound to the previous backend before new ones are added.
        events.Clear();
        // The handler keeps the bare pointer `name`, not a copy of the text, so pass string
        // literals only.
        auto note = [this](const char* name) { return [this, name] { journal.push_back(name); }; };
        events += backend->ProfileChanged().Subscribe(note("ProfileChanged"));
        // The balance becomes part of the line: a grant of 100 to an empty purse reads
        // "CrystalsChanged 100".
        events += backend->CrystalsChanged().Subscribe(
            [this](int balance) { journal.push_back("CrystalsChanged " + std::to_string(balance)); });
        events += backend->CollectionChanged().Subscribe(note("CollectionChanged"));
        events += backend->BoostersChanged().Subscribe(note("BoostersChanged"));
        events += backend->DeckChanged().Subscribe(note("DeckChanged"));
        events += backend->CosmeticsChanged().Subscribe(note("CosmeticsChanged"));
        events += backend->AchievementsChanged().Subscribe(note("AchievementsChanged"));
        events += backend->AchievementCompleted().Subscribe(
            [this](const Data::AchievementDefinition& a) { journal.push_back("AchievementCompleted " + a.id); });
    }

    // Refers to the live record, so it shows later changes. The reference must not be kept across
    // another Start.
    const Services::PlayerSaveData& Record() const { return backend->SaveData(); }

    // Built from sys_days, which counts in UTC, so the TZ a test has set does not shift the
    // result.
    static std::chrono::system_clock::time_point Utc(int y, int mo, int d, int h, int mi, int s = 0) {
        using namespace std::chrono;
        return sys_days{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}} + hours{h} +
               minutes{mi} + seconds{s};
    }

    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>(Utc(2026, 6, 15, 10, 0));
    std::shared_ptr<Data::CardDatabase> cards = std::make_shared<Data::CardDatabase>();
    std::shared_ptr<Data::BoosterDefinition> basic = std::make_shared<Data::BoosterDefinition>();
    std::shared_ptr<Data::BoosterDefinition> welcome = std::make_shared<Data::BoosterDefinition>();
    std::shared_ptr<Data::BoosterDefinition> starter = std::make_shared<Data::BoosterDefinition>();
    std::shared_ptr<Data::ShopConfig> shop = std::make_shared<Data::ShopConfig>();
    std::shared_ptr<Data::AvatarDatabase> avatars = std::make_shared<Data::AvatarDatabase>();
    std::shared_ptr<Data::AchievementDatabase> achievements = std::make_shared<Data::AchievementDatabase>();
    std::shared_ptr<Data::CheatCodeDatabase> codes = std::make_shared<Data::CheatCodeDatabase>();
    std::shared_ptr<Data::GameConfig> config = std::make_shared<Data::GameConfig>();

    MemoryStorage storage;
    AcceptingValidator validator;
    // Declared after the storage and validator it is built over, so it is destroyed before them.
    std::unique_ptr<Services::LocalGameBackend> backend;
    Journal journal;
    // Declared after the journal: the handlers write to it, and the subscriptions have to go
    // first.
    Engine::SubscriptionSet events;

private:
    bool _wasDevelopment = false;
    std::string _oldTz;
};

}  // namespace Tavolin::Tests::Rewards
