// A small in-memory configuration and storage for the backend's save, profile, collection and
// deck tests: six cards in two series, a few cosmetics, and a storage that counts its writes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/GameConfig.hpp"
#include "engine/platform/Application.hpp"
#include "services/ISaveStorage.hpp"
#include "services/LocalGameBackend.hpp"
#include "services/LocalNicknameValidator.hpp"
#include "support/TempFolder.hpp"

namespace Tavolin::Tests::SaveSupport {

// A temporary persistent data folder for as long as it lives.
class ScopedDataFolder {
public:
    ScopedDataFolder() { Engine::Application::SetPersistentDataPath(folder.Path()); }
    ~ScopedDataFolder() { Engine::Application::SetPersistentDataPath({}); }
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

    TempFolder folder;
};

// Keeps the last record written; starts with `stored` when given.
class MemoryStorage final : public Services::ISaveStorage {
public:
    std::optional<Services::PlayerSaveData> stored;
    int saves = 0;
    int deletes = 0;

    bool TryLoad(std::optional<Services::PlayerSaveData>& data) override {
        data = stored;
        return data.has_value();
    }
    void Save(const Services::PlayerSaveData& data) override {
        stored = data;
        ++saves;
    }
    void Delete() override {
        stored.reset();
        ++deletes;
    }
};

inline Data::CardDefinition MakeCard(std::string id, std::string series, Data::CardRarity rarity) {
    Data::CardDefinition card;
    card.id = std::move(id);
    card.seriesId = std::move(series);
    card.rarity = rarity;
    return card;
}

// Cards c1..c4 in series "s1" (c3 and c4 rare), u1 and u2 in "s2"; rare cards sell for 10,
// common ones for 2. Avatars "a1" (default) and "a2" (locked), frames "f1" (default) and "f2"
// (locked), no titles or backgrounds.
inline std::shared_ptr<Data::GameConfig> MakeConfig() {
    auto config = std::make_shared<Data::GameConfig>();
    auto cards = std::make_shared<Data::CardDatabase>();
    using Data::CardRarity;
    cards->cards = {MakeCard("c1", "s1", CardRarity::Common), MakeCard("c2", "s1", CardRarity::Common),
                    MakeCard("c3", "s1", CardRarity::Rare),   MakeCard("c4", "s1", CardRarity::Rare),
                    MakeCard("u1", "s2", CardRarity::Common), MakeCard("u2", "s2", CardRarity::Common)};
    cards->RebuildIndex();
    config->cards = cards;

    auto rarity = std::make_shared<Data::RarityConfig>();
    Data::RarityConfig::Entry common;
    common.rarity = CardRarity::Common;
    common.sellPrice = 2;
    Data::RarityConfig::Entry rare;
    rare.rarity = CardRarity::Rare;
    rare.sellPrice = 10;
    rarity->entries = {common, rare};
    config->rarity = rarity;

    auto avatars = std::make_shared<Data::AvatarDatabase>();
    Data::AvatarDefinition a1;
    a1.id = "a1";
    Data::AvatarDefinition a2;
    a2.id = "a2";
    a2.availableByDefault = false;
    avatars->avatars = {a1, a2};
    Data::CosmeticDefinition f1;
    f1.id = "f1";
    Data::CosmeticDefinition f2;
    f2.id = "f2";
    f2.availableByDefault = false;
    avatars->frames = {f1, f2};
    config->avatars = avatars;

    auto welcome = std::make_shared<Data::BoosterDefinition>();
    welcome->id = "welcome";
    config->welcomeBooster = welcome;
    return config;
}

// A backend over a configuration and a memory storage, rebuilt on demand ("the next launch").
class BackendRig {
public:
    std::shared_ptr<Data::GameConfig> config = MakeConfig();
    MemoryStorage storage;
    Services::LocalNicknameValidator validator{3, 16};
    std::unique_ptr<Services::LocalGameBackend> backend;

    Services::LocalGameBackend& Launch() {
        backend.reset();
        backend = std::make_unique<Services::LocalGameBackend>(config, storage, validator,
                                                                std::make_shared<Engine::Random>(7u));
        return *backend;
    }
    Services::LocalGameBackend& operator*() { return *backend; }
    Services::LocalGameBackend* operator->() { return backend.get(); }
};

// A registered record holding these cards (id, count) and crystals.
inline Services::PlayerSaveData RecordWith(std::vector<Services::CardStack> cards, int crystals = 0) {
    Services::PlayerSaveData data;
    data.playerId = "0123456789abcdef0123456789abcdef";
    data.registered = true;
    data.nickname = "Tester";
    data.avatarId = "a1";
    data.crystals = crystals;
    data.cards = std::move(cards);
    data.decks.emplace_back();
    return data;
}

}  // namespace Tavolin::Tests::SaveSupport
