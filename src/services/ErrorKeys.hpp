// Error keys of player operations. Each is a key of the localization table, so the error popup
// and the toast show it in the player's language.
#pragma once

#include <array>

namespace Tavolin::Services::ErrorKeys {

inline constexpr const char* NotEnoughCrystals = "error.not_enough_crystals";
inline constexpr const char* NicknameTooShort = "error.nick_short";
inline constexpr const char* NicknameTooLong = "error.nick_long";
inline constexpr const char* NicknameInvalidChars = "error.nick_chars";
// Kept for an online validator: nothing local ever reports it.
inline constexpr const char* NicknameTaken = "error.nick_taken";
inline constexpr const char* NicknameSame = "error.nick_same";
inline constexpr const char* AlreadyPurchased = "error.already_purchased";
inline constexpr const char* NoBoosters = "error.no_boosters";
inline constexpr const char* NothingToSell = "error.nothing_to_sell";
inline constexpr const char* DailyNotReady = "error.daily_not_ready";
inline constexpr const char* DeckFull = "error.deck_full";
inline constexpr const char* DeckDuplicate = "error.deck_duplicate";
inline constexpr const char* CardNotOwned = "error.card_not_owned";
inline constexpr const char* PaymentsUnavailable = "error.payments_unavailable";
inline constexpr const char* CosmeticLocked = "error.cosmetic_locked";
inline constexpr const char* CodeInvalid = "error.code_invalid";
inline constexpr const char* CodeUsed = "error.code_used";
inline constexpr const char* AchievementNotReady = "error.achievement_not_ready";
inline constexpr const char* AchievementClaimed = "error.achievement_claimed";
inline constexpr const char* PackLimit = "error.pack_limit";
inline constexpr const char* DeckCodeInvalid = "error.deck_code_invalid";
// Not an operation's result: the toast after the first save of a launch that could not be written.
inline constexpr const char* SaveFailed = "error.save_failed";
// Invalid arguments: no booster, a quantity below 1, no achievement.
inline constexpr const char* Unknown = "error.unknown";

// Every key above, for content checks that the localization table has them all.
inline constexpr std::array<const char*, 23> All = {
    NotEnoughCrystals, NicknameTooShort, NicknameTooLong, NicknameInvalidChars, NicknameTaken,
    NicknameSame,      AlreadyPurchased, NoBoosters,      NothingToSell,        DailyNotReady,
    DeckFull,          DeckDuplicate,    CardNotOwned,    PaymentsUnavailable,  CosmeticLocked,
    CodeInvalid,       CodeUsed,         AchievementNotReady, AchievementClaimed, PackLimit,
    DeckCodeInvalid,   SaveFailed,       Unknown,
};

}  // namespace Tavolin::Services::ErrorKeys
