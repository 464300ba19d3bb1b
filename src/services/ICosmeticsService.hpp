// Avatars, frames, titles and user-bar backgrounds: which are unlocked and which are equipped.
// Implemented by the local backend; reached through GameServices::Cosmetics().
#pragma once

#include <string>

#include "data/AvatarDatabase.hpp"
#include "engine/core/Event.hpp"
#include "engine/platform/Task.hpp"
#include "services/OperationResult.hpp"

namespace Tavolin::Services {

class ICosmeticsService {
public:
    virtual ~ICosmeticsService() = default;

    // The cosmetic may be equipped.
    virtual bool IsUnlocked(Data::CosmeticKind kind, const std::string& id) const = 0;
    // The equipped id of that kind.
    virtual std::string GetEquipped(Data::CosmeticKind kind) const = 0;
    // Equips an unlocked cosmetic.
    virtual Engine::Task<OperationResult> EquipAsync(Data::CosmeticKind kind, const std::string& id) = 0;

    // Equipped or unlocked cosmetics changed.
    virtual Engine::Event<>& CosmeticsChanged() = 0;
};

}  // namespace Tavolin::Services
