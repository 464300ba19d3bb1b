// Initialize in the order the rest of the game relies on: configuration, catalogue index,
// settings, localization, then the player services.
#include "services/GameServices.hpp"

#include "data/DataAssets.hpp"
#include "data/GameConfig.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"
#include "localization/Loc.hpp"
#include "services/ErrorKeys.hpp"
#include "services/LocalGameBackend.hpp"
#include "services/LocalJsonSaveStorage.hpp"
#include "services/LocalNicknameValidator.hpp"
#include "services/SettingsService.hpp"

namespace Tavolin::Services {

const Data::CardDatabase* GameServices::Cards() { return _config ? _config->cards.get() : nullptr; }

void GameServices::Initialize() {
    if (_isInitialized) return;

    // Registering is harmless when already done, and the configuration cannot load without it.
    Data::RegisterDataAssetTypes();
    _config = Data::GameConfig::Instance();
    if (!_config) {
        const std::string root = Engine::Resources::Root().string();
        Engine::Log::Error("[GameServices] Не найден GameConfig.json в папке ресурсов " + root +
                           ". Соберите содержимое из content/ (cmake --build --preset debug или tavolin-content build "
                           "content " + root + ") и проверьте его: tavolin-content check " + root);
        return;
    }
    if (!_config->cards) {
        const std::string root = Engine::Resources::Root().string();
        Engine::Log::Error("[GameServices] В GameConfig.json не назначена база карт (поле «cards»). Её собирает из "
                           "content/cards.tsv tavolin-content build content " + root +
                           "; чего не хватает, покажет tavolin-content check " + root);
        return;
    }
    _config->cards->RebuildIndex();

    _settings = std::make_unique<SettingsService>();
    Loc::Initialize(_config->localization, _settings->Language());

    CreatePlayerServices();
    _isInitialized = true;
}

void GameServices::CreatePlayerServices() {
    _saveStorage = std::make_shared<LocalJsonSaveStorage>("player_profile.json");
    // The first failed save of a launch tells the player that progress is at risk; the later ones
    // are logged by the storage only, and every change tries again. A failure before any screen
    // has a toast (the migration at load) is only logged, as the toast logs what it cannot show,
    // so the next one is told on screen.
    _saveFailed = _saveStorage->WriteFailed().Subscribe([] {
        if (_saveFailureShown) return;
        SaveFailure failure{Loc::Get(ErrorKeys::SaveFailed)};
        _saveFailedEvent.Raise(failure);
        _saveFailureShown = failure.told;
        if (!failure.told) Engine::Log::Info("[Toast] " + failure.message);
    });
    _nicknameValidator =
        std::make_shared<LocalNicknameValidator>(_config->nicknameMinLength, _config->nicknameMaxLength);
    _backend = std::make_shared<LocalGameBackend>(_config, *_saveStorage, *_nicknameValidator);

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
    _saveFailed.Reset();
    _saveFailureShown = false;
    _nicknameValidator.reset();
    _saveStorage.reset();
    _settings.reset();
    _config.reset();
}

}  // namespace Tavolin::Services
