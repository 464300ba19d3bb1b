// Initialize in the order the rest of the game relies on: configuration, catalogue index,
// settings, localization, then the player services.
#include "boot/GameServices.hpp"

#include "audio/SettingsService.hpp"
#include "data/DataAssets.hpp"
#include "data/GameConfig.hpp"
#include "engine/platform/Log.hpp"
#include "localization/Loc.hpp"
#include "services/LocalGameBackend.hpp"
#include "services/LocalJsonSaveStorage.hpp"
#include "services/LocalNicknameValidator.hpp"

namespace Tavolin::Services {

// Null before the configuration has loaded, and also after Initialize stopped for lack of a card
// database, since the configuration itself stays held then. The pointer is borrowed from the
// configuration, so don't keep it past ResetStatics.
const Data::CardDatabase* GameServices::Cards() { return _config ? _config->cards.get() : nullptr; }

void GameServices::Initialize() {
    // Only a completed run sets the flag: a call after a failed one starts again from the
    // configuration, a call after success does nothing.
    if (_isInitialized) return;

    // Registering is harmless when already done, and the configuration cannot load without it.
    Data::RegisterDataAssetTypes();
    _config = Data::GameConfig::Instance();
    if (!_config) {
        Engine::Log::Error("[GameServices] Не найден Resources/GameConfig. Запустите меню Tavolin → Setup Project.");
        return;
    }
    if (!_config->cards) {
        Engine::Log::Error(
            "[GameServices] В GameConfig не назначена база карт. Запустите Tavolin → Import Cards From Excel.");
        return;
    }
    _config->cards->RebuildIndex();

    // Made before localization, which takes its starting language from the settings.
    _settings = std::make_unique<SettingsService>();
    Loc::Initialize(_config->localization, _settings->Language());

    CreatePlayerServices();
    _isInitialized = true;
}

void GameServices::CreatePlayerServices() {
    _saveStorage = std::make_shared<LocalJsonSaveStorage>("player_profile.json");
    _nicknameValidator =
        std::make_shared<LocalNicknameValidator>(_config->nicknameMinLength, _config->nicknameMaxLength);
    // Built last because it is handed the objects behind the storage and validator pointers, not
    // the pointers themselves.
    _backend = std::make_shared<LocalGameBackend>(_config, *_saveStorage, *_nicknameValidator);

    // One object stands behind all ten service pointers. They own nothing; _backend keeps it
    // alive.
    LocalGameBackend* backend = _backend.get();
    _profile = backend;
    _wallet = backend;
    _collection = backend;
    _boosters = backend;
    _store = backend;
    _decks = backend;
    _welcome = backend;
    _cosmetics = backend;
    _achievements = backend;
    _cheatCodes = backend;
}

void GameServices::AutoInitialize() { Initialize(); }

// Clears the borrowed service pointers before their owner goes, then releases the owners in
// reverse order of creation, the backend ahead of the validator and storage it was built on.
// Initialize can then run afresh.
void GameServices::ResetStatics() {
    _isInitialized = false;
    _profile = nullptr;
    _wallet = nullptr;
    _collection = nullptr;
    _boosters = nullptr;
    _store = nullptr;
    _decks = nullptr;
    _welcome = nullptr;
    _cosmetics = nullptr;
    _achievements = nullptr;
    _cheatCodes = nullptr;
    _backend.reset();
    _nicknameValidator.reset();
    _saveStorage.reset();
    _settings.reset();
    _config.reset();
}

}  // namespace Tavolin::Services
