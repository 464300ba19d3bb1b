// All ten player-service contracts at once, for the registry and for the backend that implements
// them; screens usually include only the one they use.
#pragma once

#include "services/IAchievementService.hpp"
#include "services/IBoosterService.hpp"
#include "services/ICheatCodeService.hpp"
#include "services/ICollectionService.hpp"
#include "services/ICosmeticsService.hpp"
#include "services/IDeckService.hpp"
#include "services/IPlayerProfileService.hpp"
#include "services/IStoreService.hpp"
#include "services/IWalletService.hpp"
#include "services/IWelcomeService.hpp"
