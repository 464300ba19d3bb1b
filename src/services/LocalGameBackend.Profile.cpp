// Profile, wallet and welcome bonus of the backend: registration, the paid nickname change,
// deleting all progress, the balance, and the one-time starting crystals and welcome boosters.
#include "services/LocalGameBackend.hpp"

#include <algorithm>

#include "services/ErrorKeys.hpp"
#include "services/LocalNicknameValidator.hpp"

namespace Tavolin::Services {

namespace {

// Runs `finish` once the validation is done: at once for the local check, later for one that
// has to wait.
template <class Finish>
Engine::Task<OperationResult> AfterValidation(Engine::Task<OperationResult> validation, Finish finish) {
    if (validation.IsCompleted()) {
        const OperationResult& result = validation.Result();
        return Engine::Task<OperationResult>::FromResult(result.Success() ? finish() : result);
    }
    Engine::TaskSource<OperationResult> source;
    Engine::Task<OperationResult> task = source.GetTask();
    validation.Then([source, finish](const OperationResult& result) mutable {
        source.SetResult(result.Success() ? finish() : result);
    });
    return task;
}

}  // namespace

// --- IPlayerProfileService ---

bool LocalGameBackend::IsRegistered() const { return _data.registered; }
std::string LocalGameBackend::PlayerId() const { return _data.playerId; }
std::string LocalGameBackend::Nickname() const { return _data.nickname; }
std::string LocalGameBackend::AvatarId() const { return _data.avatarId; }
std::string LocalGameBackend::FrameId() const { return _data.frameId; }
std::string LocalGameBackend::UserbarBackgroundId() const { return _data.userbarBackgroundId; }
std::string LocalGameBackend::TitleId() const { return _data.titleId; }
int LocalGameBackend::NicknameChanges() const { return _data.nicknameChanges; }

Engine::Task<OperationResult> LocalGameBackend::RegisterAsync(const std::string& nickname, const std::string& avatarId) {
    return AfterValidation(_nicknameValidator.ValidateAsync(nickname), [this, nickname, avatarId]() {
        if (!IsUnlocked(Data::CosmeticKind::Avatar, avatarId)) return OperationResult::Fail(ErrorKeys::CosmeticLocked);
        // Registering again is allowed and pays nothing: the crystals come with the welcome bonus.
        _data.nickname = LocalNicknameValidator::Trim(nickname);
        _data.avatarId = avatarId;
        _data.registered = true;
        _data.crystals = std::max(_data.crystals, 0);
        // What the unregistered record kept on may have been withdrawn meanwhile.
        RepairEquipped();
        Save();
        _profileChanged.Raise();
        return OperationResult::Ok();
    });
}

Engine::Task<OperationResult> LocalGameBackend::ChangeNicknameAsync(const std::string& nickname) {
    std::string trimmed = LocalNicknameValidator::Trim(nickname);
    if (trimmed == _data.nickname) return Engine::Task<OperationResult>::FromResult(OperationResult::Fail(ErrorKeys::NicknameSame));
    return AfterValidation(_nicknameValidator.ValidateAsync(trimmed), [this, trimmed]() {
        int cost = _config ? _config->nicknameChangeCost : 0;
        if (_data.crystals < cost) return OperationResult::Fail(ErrorKeys::NotEnoughCrystals);
        AddCrystals(-std::int64_t{cost}, false);
        _data.nickname = trimmed;
        _data.nicknameChanges += 1;
        Save();
        _profileChanged.Raise();
        CheckAchievements(true);
        return OperationResult::Ok();
    });
}

Engine::Task<OperationResult> LocalGameBackend::SetAvatarAsync(const std::string& avatarId) {
    return EquipAsync(Data::CosmeticKind::Avatar, avatarId);
}

Engine::Task<> LocalGameBackend::DeleteProgressAsync() {
    _storage.Delete();
    // Keep the deck objects in place, so a view of the active deck taken earlier stays valid.
    std::vector<DeckData> decks = std::move(_data.decks);
    _data = CreateNewProfile();
    decks.resize(1);
    decks.front() = std::move(_data.decks.front());
    _data.decks = std::move(decks);
    RebuildCardIndex();

    _profileChanged.Raise();
    _crystalsChanged.Raise(_data.crystals);
    _collectionChanged.Raise();
    _boostersChanged.Raise();
    _deckChanged.Raise();
    _cosmeticsChanged.Raise();
    _achievementsChanged.Raise();
    return Engine::Task<>::Completed();
}

// --- IWalletService ---

int LocalGameBackend::Crystals() const { return _data.crystals; }

// --- IWelcomeService ---

bool LocalGameBackend::NeedsWelcomeBonus() const { return _data.registered && !_data.welcomeBonusGranted; }

bool LocalGameBackend::WelcomeBonusShown() const { return _data.welcomeBonusShown; }

Engine::Task<OperationResult> LocalGameBackend::GrantWelcomeBonusAsync() {
    if (_data.welcomeBonusGranted) return Engine::Task<OperationResult>::FromResult(OperationResult::Ok());
    _data.welcomeBonusGranted = true;
    if (_config && _config->welcomeBooster && _config->welcomeBoosterCount > 0) {
        AddUnopened(_config->welcomeBooster->id, _config->welcomeBoosterCount);
        // Pending and opened add up to one grant, as the load repairs them, whatever a
        // hand-edited file held.
        _data.welcomeBoostersPending =
            std::clamp(_config->welcomeBoosterCount - _data.welcomeBoostersOpened, 0, _config->welcomeBoosterCount);
    }
    AddCrystals(_config ? _config->startingCrystals : 0, false);
    Save();
    _boostersChanged.Raise();
    return Engine::Task<OperationResult>::FromResult(OperationResult::Ok());
}

void LocalGameBackend::MarkWelcomeShown() {
    _data.welcomeBonusShown = true;
    Save();
}

}  // namespace Tavolin::Services
