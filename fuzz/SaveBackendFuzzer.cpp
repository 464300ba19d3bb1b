// A save file as the player's disk may hold it, read as the game reads it, then a backend living
// on it: load, repair and migrate, a handful of operations, save; the saved record must read back
// to itself and load again without needing any repair.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "FuzzSupport.hpp"
#include "data/AvatarDatabase.hpp"
#include "data/DataAssets.hpp"
#include "data/GameConfig.hpp"
#include "data/ShopConfig.hpp"
#include "engine/platform/Resources.hpp"
#include "services/LocalGameBackend.hpp"
#include "services/LocalNicknameValidator.hpp"
#include "services/PlayerSaveData.hpp"

using namespace Tavolin;
using Services::PlayerSaveData;

namespace {

// Keeps the last record in memory, as a disk would, without the syncs.
class MemoryStorage final : public Services::ISaveStorage {
public:
    std::optional<PlayerSaveData> stored;
    bool TryLoad(std::optional<PlayerSaveData>& data) override {
        data = stored;
        return data.has_value();
    }
    void Save(const PlayerSaveData& data) override { stored = data; }
    void Delete() override { stored.reset(); }
};

std::shared_ptr<const Data::GameConfig>& Config() {
    static std::shared_ptr<const Data::GameConfig> config;
    return config;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog quiet;
    Engine::Resources::SetRoot(Fuzz::FixtureAssets());
    Data::RegisterDataAssetTypes();
    Config() = Data::GameConfig::Instance();
    if (!Config() || !Config()->cards) Fuzz::Broken("the fixtures' configuration loads");
    Config()->cards->RebuildIndex();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog quiet;
    PlayerSaveData record;
    try {
        record = Services::ParsePlayerSaveData(std::string(Fuzz::Text(data, size)));
    } catch (const std::exception&) {
        return 0;  // unreadable: the storage keeps it aside, and the backend starts afresh
    }
    MemoryStorage storage;
    storage.stored = record;
    Services::LocalNicknameValidator validator(Config()->nicknameMinLength, Config()->nicknameMaxLength);
    auto backend = std::make_unique<Services::LocalGameBackend>(
        Config(), storage, validator, std::make_shared<Engine::Random>(static_cast<std::uint32_t>(size)));

    // A few of what a player does, chosen by the record's own bytes so the fuzzer steers them.
    const std::uint8_t plan = size ? data[size / 2] : 0;
    if (!backend->IsRegistered() && Config()->avatars && !Config()->avatars->avatars.empty())
        (void)backend->RegisterAsync("Игрок 1", Config()->avatars->avatars.front().id);
    if (plan & 1) (void)backend->GrantWelcomeBonusAsync();
    if (plan & 2 && Config()->welcomeBooster) (void)backend->OpenAsync(Config()->welcomeBooster);
    if (plan & 4) backend->FillRandom();
    if (plan & 8) (void)backend->SellAllDuplicatesAsync();
    if (plan & 16) (void)backend->RedeemAsync("windgrad");
    if (plan & 32) backend->RecordBotBattle(plan % 3 - 1);
    if (plan & 64 && Config()->shop && !Config()->shop->freeOffers.empty())
        (void)backend->ClaimOfferAsync(&Config()->shop->freeOffers.front());
    if (plan & 128) (void)backend->ChangeNicknameAsync("Ветер");
    backend->MarkWelcomeShown();  // always one save at the end

    // What was saved reads back to itself.
    if (!storage.stored) Fuzz::Broken("a change saves the record");
    const std::string text = Services::SerializePlayerSaveData(*storage.stored);
    const PlayerSaveData saved = Services::ParsePlayerSaveData(text);
    if (Services::SerializePlayerSaveData(saved) != text) Fuzz::Broken("a saved record reads back to the same record");

    // And it is already repaired and migrated: the next launch changes nothing, but for the
    // achievements it records as completed (announcing them waits for a registered player's next
    // check, and a launch catches up).
    backend = std::make_unique<Services::LocalGameBackend>(Config(), storage, validator,
                                                           std::make_shared<Engine::Random>(1u));
    PlayerSaveData relaunched = backend->SaveData();
    const auto& before = saved.achievementsNotified;
    const auto& after = relaunched.achievementsNotified;
    if (after.size() < before.size() || !std::equal(before.begin(), before.end(), after.begin()))
        Fuzz::Broken("a launch only adds to the achievements recorded as completed");
    relaunched.achievementsNotified = before;
    if (Services::SerializePlayerSaveData(relaunched) != text) {
        std::fprintf(stderr, "saved:\n%s\nrelaunched:\n%s\n", text.c_str(),
                     Services::SerializePlayerSaveData(relaunched).c_str());
        Fuzz::Broken("a record the backend saved needs no repair at the next launch");
    }
    return 0;
}
