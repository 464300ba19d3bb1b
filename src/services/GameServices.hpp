// The one registry through which screens, popups and the battle reach the root configuration,
// the settings and the player services. Filled once per launch by Initialize; written only here.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.hpp"
#include "services/ServiceContracts.hpp"
#include "services/SettingsService.hpp"

namespace Tavolin::Data {
class CardDatabase;
class GameConfig;
}  // namespace Tavolin::Data

namespace Tavolin::Services {

class ISaveStorage;
class INicknameValidator;
class LocalGameBackend;

// A failed save the player has not been told of yet this launch. Whoever puts the message on
// screen sets `told`.
struct SaveFailure {
    std::string message;
    bool told = false;
};

class GameServices {
public:
    // True once Initialize has finished successfully.
    static bool IsInitialized() { return _isInitialized; }
    // The root configuration; null until Initialize has found it.
    static const Data::GameConfig* Config() { return _config.get(); }
    // The configuration's card catalogue, or null.
    static const Data::CardDatabase* Cards();
    static SettingsService* Settings() { return _settings.get(); }

    // After a successful Initialize all ten are the same backend object; null before.
    static IPlayerProfileService* Profile() { return _profile; }
    static IWalletService* Wallet() { return _wallet; }
    static ICollectionService* Collection() { return _collection; }
    static IBoosterService* Boosters() { return _boosters; }
    static IStoreService* Store() { return _store; }
    static IDeckService* Decks() { return _decks; }
    static IWelcomeService* Welcome() { return _welcome; }
    static ICosmeticsService* Cosmetics() { return _cosmetics; }
    static IAchievementService* Achievements() { return _achievements; }
    static ICheatCodeService* CheatCodes() { return _cheatCodes; }

    // Creates everything, once: again after success does nothing, again after a failure starts
    // over. A missing configuration or card catalogue is logged and leaves the registry empty.
    static void Initialize();
    // The launch's own Initialize, before the first scene loads.
    static void AutoInitialize();
    // Empties the registry; the very first thing of every launch (and of every test that needs
    // a clean one).
    static void ResetStatics();

    // Raised on a failed save until one has been told to the player this launch; the toast on
    // screen listens. A failure nobody could show (before any screen has a toast, as at the load's
    // migration) is logged instead, and the next one is raised again.
    static Engine::Event<SaveFailure&>& SaveFailed() { return _saveFailedEvent; }

private:
    // Creates the save storage, the nickname validator and the backend, and publishes the
    // backend under the ten contracts. Until the backend exists it publishes nothing.
    static void CreatePlayerServices();

    static inline bool _isInitialized = false;
    static inline std::shared_ptr<const Data::GameConfig> _config;
    static inline std::unique_ptr<SettingsService> _settings;

    static inline IPlayerProfileService* _profile = nullptr;
    static inline IWalletService* _wallet = nullptr;
    static inline ICollectionService* _collection = nullptr;
    static inline IBoosterService* _boosters = nullptr;
    static inline IStoreService* _store = nullptr;
    static inline IDeckService* _decks = nullptr;
    static inline IWelcomeService* _welcome = nullptr;
    static inline ICosmeticsService* _cosmetics = nullptr;
    static inline IAchievementService* _achievements = nullptr;
    static inline ICheatCodeService* _cheatCodes = nullptr;

    // Owned for the whole launch; the backend refers to the other two, so it goes first.
    static inline std::shared_ptr<ISaveStorage> _saveStorage;
    static inline std::shared_ptr<INicknameValidator> _nicknameValidator;
    static inline std::shared_ptr<LocalGameBackend> _backend;
    // The storage's failed writes, told to the player once a launch.
    static inline Engine::Subscription _saveFailed;
    static inline bool _saveFailureShown = false;
    static inline Engine::Event<SaveFailure&> _saveFailedEvent;
};

}  // namespace Tavolin::Services
