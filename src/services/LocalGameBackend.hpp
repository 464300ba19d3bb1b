// The offline backend: one object behind all ten player services, keeping the save record in
// memory and writing it as a whole after every change. Split by concern into LocalGameBackend.*.cpp.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/GameConfig.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/Task.hpp"
#include "services/CardCountMap.hpp"
#include "services/INicknameValidator.hpp"
#include "services/ISaveStorage.hpp"
#include "services/PlayerSaveData.hpp"
#include "services/ServiceContracts.hpp"

namespace Tavolin::Services {

class LocalGameBackend final : public IPlayerProfileService,
                               public IWalletService,
                               public ICollectionService,
                               public IBoosterService,
                               public IStoreService,
                               public IDeckService,
                               public IWelcomeService,
                               public ICosmeticsService,
                               public IAchievementService,
                               public ICheatCodeService {
public:
    // Storage and validator are not owned and must outlive the backend (GameServices owns them).
    // Loads, repairs and migrates the record at once. The generator is seeded from entropy.
    LocalGameBackend(std::shared_ptr<const Data::GameConfig> config, ISaveStorage& storage,
                     INicknameValidator& nicknameValidator);
    // The same with a given generator, so tests can fix the booster draws.
    LocalGameBackend(std::shared_ptr<const Data::GameConfig> config, ISaveStorage& storage,
                     INicknameValidator& nicknameValidator, std::shared_ptr<Engine::Random> rng);

    LocalGameBackend(const LocalGameBackend&) = delete;
    LocalGameBackend& operator=(const LocalGameBackend&) = delete;

    // The current record, read-only (tests, diagnostics).
    const PlayerSaveData& SaveData() const { return _data; }

    // --- IPlayerProfileService ---
    bool IsRegistered() const override;
    std::string PlayerId() const override;
    std::string Nickname() const override;
    std::string AvatarId() const override;
    std::string FrameId() const override;
    std::string UserbarBackgroundId() const override;
    std::string TitleId() const override;
    int NicknameChanges() const override;
    Engine::Event<>& ProfileChanged() override { return _profileChanged; }
    Engine::Task<OperationResult> RegisterAsync(const std::string& nickname, const std::string& avatarId) override;
    Engine::Task<OperationResult> ChangeNicknameAsync(const std::string& nickname) override;
    Engine::Task<OperationResult> SetAvatarAsync(const std::string& avatarId) override;
    Engine::Task<> DeleteProgressAsync() override;

    // --- IWalletService ---
    int Crystals() const override;
    Engine::Event<int>& CrystalsChanged() override { return _crystalsChanged; }

    // --- ICollectionService ---
    int GetCount(const std::string& cardId) const override;
    bool IsOwned(const std::string& cardId) const override;
    int UniqueOwnedCount() const override;
    int DuplicateCount() const override;
    int DuplicatesSellValue() const override;
    Engine::Event<>& CollectionChanged() override { return _collectionChanged; }
    Engine::Task<OperationResultOf<int>> SellAllDuplicatesAsync() override;
    Engine::Task<OperationResultOf<int>> SellCopiesAsync(const std::map<std::string, int>& copies) override;

    // --- IBoosterService ---
    int GetUnopenedCount(const std::string& boosterId) const override;
    bool WasPurchased(const Data::AssetPtr<Data::BoosterDefinition>& booster) const override;
    bool CanPurchase(const Data::AssetPtr<Data::BoosterDefinition>& booster, int quantity,
                     std::string& errorKey) const override;
    Engine::Event<>& BoostersChanged() override { return _boostersChanged; }
    Engine::Task<OperationResult> PurchaseAsync(const Data::AssetPtr<Data::BoosterDefinition>& booster,
                                                int quantity) override;
    Engine::Task<OperationResultOf<BoosterOpenResult>> OpenAsync(
        const Data::AssetPtr<Data::BoosterDefinition>& booster) override;

    // --- IStoreService ---
    bool IsOfferAvailable(const Data::FreeOfferDefinition* offer) const override;
    std::chrono::milliseconds TimeUntilOffer(const Data::FreeOfferDefinition* offer) const override;
    Engine::Task<OperationResult> ClaimOfferAsync(const Data::FreeOfferDefinition* offer) override;
    Engine::Task<OperationResult> PurchaseCrystalPackAsync(const Data::CrystalPackDefinition* pack) override;
    bool CrystalPacksFree() const override;
    int CrystalPackDailyLimit() const override;
    int CrystalPackClaimsLeft(const Data::CrystalPackDefinition* pack) const override;
    std::chrono::milliseconds TimeUntilDailyReset() const override;

    // --- IDeckService ---
    int MaxSize() const override;
    const std::vector<std::string>& ActiveDeck() const override;
    bool Contains(const std::string& cardId) const override;
    Engine::Event<>& DeckChanged() override { return _deckChanged; }
    OperationResult TryAdd(const std::string& cardId) override;
    void Remove(const std::string& cardId) override;
    void Clear() override;
    int FillRandom() override;
    OperationResult SetDeck(const std::vector<std::string>& cardIds) override;

    // --- IWelcomeService ---
    bool NeedsWelcomeBonus() const override;
    bool WelcomeBonusShown() const override;
    Engine::Task<OperationResult> GrantWelcomeBonusAsync() override;
    void MarkWelcomeShown() override;

    // --- ICosmeticsService ---
    bool IsUnlocked(Data::CosmeticKind kind, const std::string& id) const override;
    std::string GetEquipped(Data::CosmeticKind kind) const override;
    Engine::Task<OperationResult> EquipAsync(Data::CosmeticKind kind, const std::string& id) override;
    Engine::Event<>& CosmeticsChanged() override { return _cosmeticsChanged; }

    // --- IAchievementService ---
    const std::vector<Data::AchievementDefinition>& All() const override;
    AchievementProgress GetProgress(const Data::AchievementDefinition* achievement) const override;
    int ClaimableCount() const override;
    Engine::Task<OperationResult> ClaimAsync(const Data::AchievementDefinition* achievement) override;
    int RecordBotBattle(int outcome) override;
    Engine::Event<>& AchievementsChanged() override { return _achievementsChanged; }
    Engine::Event<const Data::AchievementDefinition&>& AchievementCompleted() override {
        return _achievementCompleted;
    }

    // --- ICheatCodeService ---
    Engine::Task<OperationResultOf<std::vector<Data::RewardDefinition>>> RedeemAsync(const std::string& code) override;

private:
    // --- State (LocalGameBackend.cpp) ---
    std::shared_ptr<const Data::GameConfig> _config;
    ISaveStorage& _storage;
    INicknameValidator& _nicknameValidator;
    std::shared_ptr<Engine::Random> _rng;
    PlayerSaveData _data;
    // The authority for owned cards while running; `_data.cards` is only its saved form.
    CardCountMap _cardCounts;

    Engine::Event<> _profileChanged;
    Engine::Event<int> _crystalsChanged;
    Engine::Event<> _collectionChanged;
    Engine::Event<> _boostersChanged;
    Engine::Event<> _deckChanged;
    Engine::Event<> _cosmeticsChanged;
    Engine::Event<> _achievementsChanged;
    Engine::Event<const Data::AchievementDefinition&> _achievementCompleted;

    // --- Load and save (LocalGameBackend.cpp) ---
    void Load();
    PlayerSaveData CreateNewProfile() const;
    void MigrateAndValidate();
    // Puts every count of the record within its range (hand-edited files); true when that changed it.
    bool RepairRanges();
    // A registered player wears only what is unlocked: withdrawn cosmetics fall back to the first
    // unlocked one of their kind (at load, and at registration); true when that changed anything.
    bool RepairEquipped();
    void RebuildCardIndex();
    // Rewrites `cards` from the count map, then hands the record to the storage.
    void Save();

    // --- Shared internals (LocalGameBackend.cpp) ---
    // Money is added in 64 bits and the balance kept within [0, INT_MAX]; raises CrystalsChanged
    // with the new balance after the optional save.
    void AddCrystals(std::int64_t delta, bool save);
    void AddCard(const std::string& cardId);
    void AddUnopened(const std::string& boosterId, int delta);
    static void AddToStack(std::vector<BoosterStack>& list, const std::string& id, int delta);
    static int StackCount(const std::vector<BoosterStack>& list, const Data::BoosterDefinition* booster);
    // The count of the first stack with that id; 0 when there is none.
    static int FirstStackCount(const std::vector<BoosterStack>& list, const std::string& id);
    const Data::CardDatabase* Cards() const { return _config ? _config->cards.get() : nullptr; }
    // `decks[clamp(activeDeckIndex)]`; Load guarantees one exists.
    DeckData& ActiveDeckData();
    const DeckData& ActiveDeckData() const;

    // Shared with load and migration, implemented with the cosmetics and achievements:
    // the equipped id field of a kind, written without save or event (Cosmetics.cpp).
    void SetEquippedRaw(Data::CosmeticKind kind, const std::string& id);
    // The first unlocked id of the kind, empty when none (Cosmetics.cpp).
    std::string FirstUnlocked(Data::CosmeticKind kind) const;
    // Records newly completed achievements; notify false is the silent check at load (Achievements.cpp).
    void CheckAchievements(bool notify);

    // --- Boosters, store, cosmetics, achievements, codes ---
    // The record's equipped-id field and unlock list of a kind (Cosmetics.cpp).
    std::string& EquippedField(Data::CosmeticKind kind);
    const std::string& EquippedField(Data::CosmeticKind kind) const;
    std::vector<std::string>& UnlockedList(Data::CosmeticKind kind);
    const std::vector<std::string>& UnlockedList(Data::CosmeticKind kind) const;
    // Grants in order (crystals raise CrystalsChanged each), saves once, then raises BoostersChanged,
    // CollectionChanged and CosmeticsChanged for the kinds touched, in that order (Cosmetics.cpp).
    void GrantRewards(const std::vector<Data::RewardDefinition>& rewards);

    // The local calendar date "yyyy-MM-dd" of the engine clock (Store.cpp).
    static std::string Today();
    // The first moment after `now` whose local date is later than now's (Store.cpp).
    static std::chrono::system_clock::time_point NextLocalMidnight(std::chrono::system_clock::time_point now);
    const OfferClaim* GetClaim(const std::string& offerId) const;
    OfferClaim* GetClaim(const std::string& offerId);
    const PackClaim* GetPackClaim(const std::string& packId) const;
    PackClaim* GetPackClaim(const std::string& packId);

    // What All() returns without an achievement database (Achievements.cpp).
    static const std::vector<Data::AchievementDefinition> NoAchievements;
};

}  // namespace Tavolin::Services
