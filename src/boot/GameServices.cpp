// Initialize in the order the rest of the game relies on: configuration, catalogue index,
// settings, localization, then the player services.
#include "boot/GameServices.hpp"

#include "audio/SettingsService.hpp"
#include "data/DataAssets.hpp"
#include "data/GameConfig.hpp"
#include "engine/platform/Log.hpp"
#include "localization/Loc.hpp"

namespace Tavolin::Services {

const Data::CardDatabase* GameServices::Cards() { return _config ? _config->cards.get() : nullptr; }

void GameServices::Initialize() {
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

    _settings = std::make_unique<SettingsService>();
    Loc::Initialize(_config->localization, _settings->Language());

    CreatePlayerServices();
    _isInitialized = true;
}

void GameServices::CreatePlayerServices() {
    // --- Seam for the local backend ---
    // Here the save storage ("player_profile.json"), the nickname validator (nicknameMinLength,
    // nicknameMaxLength) and the one LocalGameBackend(config, storage, validator) are created and
    // owned, and the backend is published as Profile, Wallet, Collection, Boosters, Store, Decks,
    // Welcome, Cosmetics, Achievements and CheatCodes, in that order. Until the backend lands the
    // ten slots stay null.
}

void GameServices::AutoInitialize() { Initialize(); }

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
    _settings.reset();
    _config.reset();
}

}  // namespace Tavolin::Services
