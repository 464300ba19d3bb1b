// The player's whole progress as one plain record, and its JSON form in "player_profile.json":
// keys in field order on writing; on reading, missing keys keep defaults and unknown ones are ignored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tavolin::Services {

struct CardStack {
    std::string id;
    int count = 0;
};

struct BoosterStack {
    std::string boosterId;
    int count = 0;
};

struct OfferClaim {
    std::string offerId;
    std::string lastClaimDate;  // local date, "yyyy-MM-dd"
    int claimCount = 0;
};

struct PackClaim {
    std::string packId;
    std::string date;  // local date the count belongs to, "yyyy-MM-dd"
    int count = 0;
};

struct DeckData {
    std::string name = "Deck 1";
    std::vector<std::string> cardIds;
};

struct PlayerSaveData {
    static constexpr int CurrentVersion = 2;

    int saveVersion = CurrentVersion;
    std::string playerId;
    bool registered = false;
    std::string nickname;
    std::string avatarId;
    std::string frameId;
    std::string userbarBackgroundId;
    std::string titleId;
    std::int64_t createdAtUnix = 0;
    int crystals = 0;
    std::vector<CardStack> cards;  // the saved form of the backend's count map
    std::vector<BoosterStack> unopenedBoosters;
    std::vector<std::string> oneTimePurchases;
    std::vector<OfferClaim> offerClaims;
    std::vector<DeckData> decks;
    int activeDeckIndex = 0;
    bool welcomeBonusGranted = false;
    bool welcomeBonusShown = false;
    std::vector<std::string> achievementsClaimed;
    std::vector<std::string> unlockedAvatars;
    std::vector<std::string> unlockedFrames;
    std::vector<std::string> unlockedTitles;
    std::vector<std::string> unlockedBackgrounds;
    std::vector<std::string> redeemedCodes;  // normalized: trimmed, lower-case
    std::vector<std::string> achievementsNotified;
    std::vector<BoosterStack> boostersOpened;
    std::vector<BoosterStack> boostersBought;
    int welcomeBoostersPending = 0;
    int welcomeBoostersOpened = 0;
    int nicknameChanges = 0;
    int botBattlesPlayed = 0;
    int botBattlesWon = 0;
    std::vector<PackClaim> packClaims;
};

// Reading, field by field: a value of the wrong type keeps that field's default and logs a
// warning naming it, so one damaged value does not cost the rest of the record. Throws only when
// `j` is not an object at all.
PlayerSaveData PlayerSaveDataFromJson(const nlohmann::json& j);

// Indented JSON text of the record, every key in field order. The first form writes into `out`
// (replacing what it held, keeping its capacity), so a storage that saves often reuses one buffer.
// Throws std::runtime_error when a text of the record is not valid UTF-8.
void SerializePlayerSaveData(const PlayerSaveData& data, std::string& out);
std::string SerializePlayerSaveData(const PlayerSaveData& data);
// Parses text; throws (nlohmann::json::exception, std::runtime_error) when it is not a JSON object.
PlayerSaveData ParsePlayerSaveData(const std::string& text);

}  // namespace Tavolin::Services
