// The player's crystal balance and its change notification.
// Implemented by the local backend; reached through GameServices::Wallet().
#pragma once

#include "engine/core/Event.hpp"

namespace Tavolin::Services {

class IWalletService {
public:
    virtual ~IWalletService() = default;

    // Never negative.
    virtual int Crystals() const = 0;
    // Raised after every change of the balance, with the new balance.
    virtual Engine::Event<int>& CrystalsChanged() = 0;
};

}  // namespace Tavolin::Services
