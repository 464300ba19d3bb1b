// The save file's JSON form: keys in field order, every field back as written, and lenient
// reading where one damaged value costs only itself.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.hpp"
#include "services/PlayerSaveData.hpp"

namespace Tavolin::Tests {
namespace {

using Services::PlayerSaveData;

// Checks the text form of a player save from both sides, writing through SerializePlayerSaveData
// and reading through ParsePlayerSaveData or PlayerSaveDataFromJson. FullRecord supplies a filled
// record that the key order, round trip and library comparison tests share, and KeysOf lists an
// object's keys in the order they are stored. The writing tests use the JSON library as the
// reference for layout, escaping and refusal of bad text. The reading tests feed damaged input and
// expect a broken document to throw, while a broken value costs that value or its list entry and
// nothing beside it.
std::vector<std::string> KeysOf(const nlohmann::ordered_json& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

// Every list holds at least one entry, because the key order test looks inside element 0 of
// several of them. Similar fields get different values, such as booster counts 3, 5 and 8, so two
// swapped fields show up. A new save field needs a value here and a key in the expected list
// below.
PlayerSaveData FullRecord() {
    PlayerSaveData d;
    d.saveVersion = 2;
    d.playerId = "00112233445566778899aabbccddeeff";
    d.registered = true;
    d.nickname = "Игрок";
    d.avatarId = "a1";
    d.frameId = "f1";
    d.userbarBackgroundId = "b1";
    d.titleId = "t1";
    // Larger than INT_MAX (2147483647), so a detour through a signed 32-bit int would change it.
    d.createdAtUnix = 4102444800LL;  // beyond 32 bits
    d.crystals = 123;
    d.cards = {{"c1", 2}, {"c2", 1}};
    d.unopenedBoosters = {{"b", 3}};
    d.oneTimePurchases = {"once"};
    d.offerClaims = {{"daily", "2026-01-31", 4}};
    d.decks = {{"Deck 1", {"c1", "c2"}}};
    d.activeDeckIndex = 0;
    d.welcomeBonusGranted = true;
    d.welcomeBonusShown = true;
    d.achievementsClaimed = {"ach1"};
    d.unlockedAvatars = {"a2"};
    d.unlockedFrames = {"f2"};
    d.unlockedTitles = {"t2"};
    d.unlockedBackgrounds = {"b2"};
    d.redeemedCodes = {"code"};
    d.achievementsNotified = {"ach1", "ach2"};
    d.boostersOpened = {{"b", 5}};
    d.boostersBought = {{"b", 8}};
    d.welcomeBoostersPending = 1;
    d.welcomeBoostersOpened = 1;
    d.nicknameChanges = 2;
    d.botBattlesPlayed = 9;
    d.botBattlesWon = 4;
    d.packClaims = {{"p", "2026-02-01", 1}};
    return d;
}

TEST(PlayerSaveData, KeysComeInFieldOrder) {
    // ordered_json keeps keys as they stand in the text; plain json would sort them by name and
    // hide a wrong order.
    auto j = nlohmann::ordered_json::parse(Services::SerializePlayerSaveData(FullRecord()));
    std::vector<std::string> expected = {
        "saveVersion",         "playerId",           "registered",        "nickname",
        "avatarId",            "frameId",            "userbarBackgroundId", "titleId",
        "createdAtUnix",       "crystals",           "cards",             "unopenedBoosters",
        "oneTimePurchases",    "offerClaims",        "decks",             "activeDeckIndex",
        "welcomeBonusGranted", "welcomeBonusShown",  "achievementsClaimed", "unlockedAvatars",
        "unlockedFrames",      "unlockedTitles",     "unlockedBackgrounds", "redeemedCodes",
        "achievementsNotified", "boostersOpened",    "boostersBought",    "welcomeBoostersPending",
        "welcomeBoostersOpened", "nicknameChanges",  "botBattlesPlayed",  "botBattlesWon",
        "packClaims"};
    EXPECT_EQ(KeysOf(j), expected);
    EXPECT_EQ(KeysOf(j["cards"][0]), (std::vector<std::string>{"id", "count"}));
    EXPECT_EQ(KeysOf(j["unopenedBoosters"][0]), (std::vector<std::string>{"boosterId", "count"}));
    EXPECT_EQ(KeysOf(j["offerClaims"][0]), (std::vector<std::string>{"offerId", "lastClaimDate", "claimCount"}));
    EXPECT_EQ(KeysOf(j["packClaims"][0]), (std::vector<std::string>{"packId", "date", "count"}));
    EXPECT_EQ(KeysOf(j["decks"][0]), (std::vector<std::string>{"name", "cardIds"}));
}

TEST(PlayerSaveData, TextIsIndented) {
    std::string text = Services::SerializePlayerSaveData(PlayerSaveData{});
    // The newline and two spaces before the key pin the indent, and the 2 pins the version a
    // default record is written with.
    EXPECT_NE(text.find("\n  \"saveVersion\": 2"), std::string::npos) << text;
}

TEST(PlayerSaveData, EveryFieldSurvivesTheRoundTrip) {
    PlayerSaveData original = FullRecord();
    std::string text = Services::SerializePlayerSaveData(original);
    PlayerSaveData back = Services::ParsePlayerSaveData(text);
    // Serializing again gives the same text only when every field came back.
    EXPECT_EQ(Services::SerializePlayerSaveData(back), text);
    // Compared with literals, because a value altered on writing and then read back unchanged
    // would still give equal texts.
    EXPECT_EQ(back.createdAtUnix, 4102444800LL);
    EXPECT_EQ(back.nickname, "Игрок");
}

// The text is written by hand, not by the JSON library; it must be byte for byte what the library
// writes for the same values, so files read and compare as they always did. Strings carry every
// kind of character that is escaped or kept, numbers reach both ends of their range.
TEST(PlayerSaveData, TextIsWhatTheJsonLibraryWritesForTheSameValues) {
    PlayerSaveData d = FullRecord();
    // The space after \x7f ends the hex escape; without it the "e" of "end" would be read as
    // another hex digit.
    d.nickname = "Q\"uo\\te/\b\f\n\r\t\x01\x1f\x7f end";
    d.avatarId = "Ёж 🂡 \u00e9 \xf4\x8f\xbf\xbf";  // up to U+10FFFF, the last code point
    d.frameId = "";
    d.crystals = INT_MIN;
    d.botBattlesWon = INT_MAX;
    d.createdAtUnix = INT64_MIN;
    // Empty lists matter here because the library writes them as [] with no line break inside,
    // even in indented text.
    d.decks = {{"", {}}, {"Deck 2", {"c1"}}};
    d.unlockedTitles.clear();
    d.packClaims.clear();
    const std::string text = Services::SerializePlayerSaveData(d);
    // Parsing and dumping again normalises spacing and escapes, so any deviation in the
    // handwritten text makes the two strings differ.
    EXPECT_EQ(nlohmann::ordered_json::parse(text).dump(2), text);
    // A detour through double would round this to 2^63, which no longer fits the field.
    d.createdAtUnix = INT64_MAX;
    EXPECT_EQ(Services::ParsePlayerSaveData(Services::SerializePlayerSaveData(d)).createdAtUnix, INT64_MAX);

    // Writing into a buffer replaces what it held.
    std::string buffer = text + text;
    // The buffer starts out longer than the new text, so an overwrite without truncation would
    // leave a tail that the parse below rejects.
    Services::SerializePlayerSaveData(PlayerSaveData{}, buffer);
    EXPECT_EQ(buffer, nlohmann::ordered_json::parse(buffer).dump(2));
    EXPECT_EQ(buffer, Services::SerializePlayerSaveData(PlayerSaveData{}));
}

// A text that is not UTF-8 would make a file nobody can read back; it is refused, as the JSON
// library refuses it.
TEST(PlayerSaveData, TextsThatAreNotUtf8AreRefused) {
    // The cases cover stray and missing continuation bytes, overlong forms, a surrogate and values
    // past the end of Unicode. For example, ed a0 80 would decode to U+D800 and f4 90 80 80 to
    // U+110000, one past the last code point.
    for (const char* bad : {"\x80", "a\xc3", "\xc0\x80", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                            "\xf5\x80\x80\x80", "\xe2\x82", "\xe2\x28\xa1"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(bad)));
        PlayerSaveData d;
        // The bad text comes second, so checking only the first entry of a list would not be
        // enough.
        d.redeemedCodes = {"fine", bad};
        EXPECT_THROW(Services::SerializePlayerSaveData(d), std::runtime_error);
        // The library throws its own exception type, which is not a std::runtime_error, so only
        // the fact of throwing is compared.
        EXPECT_ANY_THROW(nlohmann::ordered_json(std::string(bad)).dump());
    }
}

TEST(PlayerSaveData, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    // A null list reads like an absent one: decks stays empty and the other keys still load.
    PlayerSaveData d = Services::ParsePlayerSaveData(R"({"crystals": 5, "futureField": {"x": 1}, "decks": null})");
    EXPECT_EQ(d.crystals, 5);
    EXPECT_EQ(d.saveVersion, PlayerSaveData::CurrentVersion);
    EXPECT_FALSE(d.registered);
    EXPECT_TRUE(d.decks.empty());
    EXPECT_TRUE(d.cards.empty());
}

// Leniency stops at the document itself: valid JSON with an array at the top and a truncated
// object both throw instead of yielding a default record.
TEST(PlayerSaveData, NotAnObjectThrows) {
    EXPECT_ANY_THROW(Services::ParsePlayerSaveData("[1, 2]"));
    EXPECT_ANY_THROW(Services::ParsePlayerSaveData("{\"crystals\": 5"));
}

// The field is a path with zero-based indexes, so damage inside a list names the exact entry, as
// in cards[0].count.
struct WrongTypeCase {
    const char* json;
    const char* field;  // named in the warning
};

class PlayerSaveDataWrongType : public ::testing::TestWithParam<WrongTypeCase> {};

TEST_P(PlayerSaveDataWrongType, FieldFallsBackAndTheRestLoads) {
    Engine::LogCapture log;
    nlohmann::json j = nlohmann::json::parse(GetParam().json);
    // These two healthy neighbours are added to every case, so no case may damage either key: the
    // assignment would overwrite the damage.
    j["nickname"] = "Kept";
    j["botBattlesWon"] = 3;
    PlayerSaveData d = Services::PlayerSaveDataFromJson(j);
    EXPECT_EQ(d.nickname, "Kept");
    EXPECT_EQ(d.botBattlesWon, 3);
    // The quotes make the match exact: «cards» is not found in a warning about «cards[0].count».
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, std::string("«") + GetParam().field + "»"))
        << "no warning naming " << GetParam().field;
}

// Numbers can be reported too: 1.5 and 99999999999 are valid JSON numbers, but neither fits an int
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerSaveDataWrongType,
    ::testing::Values(WrongTypeCase{R"({"crystals": "12"})", "crystals"},
                      WrongTypeCase{R"({"crystals": 1.5})", "crystals"},
                      WrongTypeCase{R"({"crystals": 99999999999})", "crystals"},
                      WrongTypeCase{R"({"registered": 1})", "registered"},
                      WrongTypeCase{R"({"createdAtUnix": "yesterday"})", "createdAtUnix"},
                      WrongTypeCase{R"({"playerId": 42})", "playerId"},
                      WrongTypeCase{R"({"cards": {"c1": 2}})", "cards"},
                      WrongTypeCase{R"({"cards": [{"id": "c1", "count": "3"}]})", "cards[0].count"},
                      WrongTypeCase{R"({"redeemedCodes": ["ok", 7]})", "redeemedCodes[1]"},
                      WrongTypeCase{R"({"decks": [{"name": "D", "cardIds": "c1"}]})", "decks[0].cardIds"}));

TEST(PlayerSaveData, NumbersBeyondTheirRangeClampAndFractionsDropTowardZero) {
    struct Case {
        const char* json;
        int crystals;
        int cardCount;
        std::int64_t created;
    };
    // Integers and floating values both need a range check before conversion. 2147483648 is one
    // above INT_MAX and clamps to it; 18446744073709551615 is 2^64 - 1, which a plain cast to a
    // signed type would turn into -1 instead of INT_MAX. 12.9 becomes 12 and -0.5 becomes 0, while
    // 1.7e9 is whole and arrives as 1700000000.
    for (const Case& c : {Case{R"({"crystals": 1e30, "cards": [{"id": "c", "count": 2147483648}], "createdAtUnix": 1e300})",
                               INT_MAX, INT_MAX, INT64_MAX},
                          Case{R"({"crystals": -1e30, "cards": [{"id": "c", "count": -99999999999}], "createdAtUnix": -1e300})",
                               INT_MIN, INT_MIN, INT64_MIN},
                          Case{R"({"crystals": 12.9, "cards": [{"id": "c", "count": 18446744073709551615}], "createdAtUnix": 9223372036854775807})",
                               12, INT_MAX, INT64_MAX},
                          Case{R"({"crystals": -0.5, "cards": [{"id": "c", "count": 3}], "createdAtUnix": 1.7e9})", 0, 3,
                               1700000000}}) {
        SCOPED_TRACE(c.json);
        Engine::LogCapture log;
        PlayerSaveData d = Services::ParsePlayerSaveData(c.json);
        EXPECT_EQ(d.crystals, c.crystals);
        // Asserted rather than expected, since the next line indexes element 0.
        ASSERT_EQ(d.cards.size(), 1u);
        EXPECT_EQ(d.cards[0].count, c.cardCount);
        EXPECT_EQ(d.createdAtUnix, c.created);
    }
}

// Damage is contained at the smallest level that still makes sense. A stack with the count "3"
// keeps its id and gets count 0, as the string is not converted, whereas a null entry has nothing
// to keep and is dropped, which moves booster "b" from index 1 to index 0.
TEST(PlayerSaveData, WrongTypedValueInsideAStackKeepsTheRestOfIt) {
    Engine::LogCapture log;
    PlayerSaveData d = Services::ParsePlayerSaveData(
        R"({"crystals": "lots", "cards": [{"id": "c1", "count": "3"}, {"id": "c2", "count": 2}], "unopenedBoosters": [null, {"boosterId": "b", "count": 1}]})");
    EXPECT_EQ(d.crystals, 0);
    ASSERT_EQ(d.cards.size(), 2u);
    EXPECT_EQ(d.cards[0].id, "c1");
    EXPECT_EQ(d.cards[0].count, 0);
    EXPECT_EQ(d.cards[1].count, 2);
    ASSERT_EQ(d.unopenedBoosters.size(), 1u);
    EXPECT_EQ(d.unopenedBoosters[0].boosterId, "b");
}

}  // namespace
}  // namespace Tavolin::Tests
