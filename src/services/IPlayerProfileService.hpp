// The player's profile: registration, nickname, equipped cosmetics and deleting all progress.
// Implemented by the local backend; screens reach it through GameServices::Profile().
#pragma once

#include <string>

#include "engine/core/Event.hpp"
#include "engine/platform/Task.hpp"
#include "services/OperationResult.hpp"

namespace Tavolin::Services {

class IPlayerProfileService {
public:
    virtual ~IPlayerProfileService() = default;

    virtual bool IsRegistered() const = 0;
    // 32 lower-case hexadecimal digits, made with the profile.
    virtual std::string PlayerId() const = 0;
    // Empty before registration.
    virtual std::string Nickname() const = 0;
    virtual std::string AvatarId() const = 0;
    virtual std::string FrameId() const = 0;
    virtual std::string UserbarBackgroundId() const = 0;
    virtual std::string TitleId() const = 0;
    // Paid nickname changes so far.
    virtual int NicknameChanges() const = 0;

    // Nickname, registration or an equipped cosmetic changed, or the progress was deleted.
    virtual Engine::Event<>& ProfileChanged() = 0;

    // These two complete when the nickname check completes (at once for the local check).
    virtual Engine::Task<OperationResult> RegisterAsync(const std::string& nickname, const std::string& avatarId) = 0;
    virtual Engine::Task<OperationResult> ChangeNicknameAsync(const std::string& nickname) = 0;
    // The same as equipping the avatar through the cosmetics service.
    virtual Engine::Task<OperationResult> SetAvatarAsync(const std::string& avatarId) = 0;
    // Deletes the save file and starts a new profile; cannot fail.
    virtual Engine::Task<> DeleteProgressAsync() = 0;
};

}  // namespace Tavolin::Services
