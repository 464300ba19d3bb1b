// The cosmetics catalogue: lookups that fall back to the default and those that do not, and the
// uniform entries built from avatars and other cosmetics.
#include "data/AvatarDatabase.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace Tavolin::Data;
using Tavolin::Engine::Color;

namespace {

// The blank avatar sits between the two named ones, so owl is at index 2 of the list but second
// among the entries. Userbar backgrounds are left out of the JSON, which leaves that list empty.
class DataAvatarDatabase : public ::testing::Test {
protected:
    AvatarDatabase db = nlohmann::json::parse(R"({
        "avatars": [
            {"id": "fox"},
            {"id": ""},
            {"id": "owl", "availableByDefault": false, "roundMask": true, "hiddenWhileLocked": true}],
        "frames": [{"id": "wood"}, {"id": "gold", "availableByDefault": false}],
        "titles": [
            {"id": "novice", "displayName": {"ru": "Новичок", "en": "Novice"}, "color": [1, 0, 0, 1]},
            {"id": "", "displayName": {"ru": "Без имени"}}]
    })").get<AvatarDatabase>();
};

// Reduces entries to their ids, so one comparison checks both which entries are present and their
// order.
std::vector<std::string> Ids(const std::vector<CosmeticEntry>& entries) {
    std::vector<std::string> ids;
    for (const CosmeticEntry& entry : entries) ids.push_back(entry.id);
    return ids;
}

}  // namespace

TEST_F(DataAvatarDatabase, GetFallsBackToTheFirstWhileFindDoesNot) {
    // Addresses are compared, so the lookups must return the stored elements and not copies. An
    // unknown id gives the first element from GetAvatar but null from FindAvatar.
    EXPECT_EQ(db.GetAvatar("owl"), &db.avatars[2]);
    EXPECT_EQ(db.GetAvatar("missing"), &db.avatars[0]);
    EXPECT_EQ(db.FindAvatar("missing"), nullptr);
    EXPECT_EQ(db.GetFrame("gold"), &db.frames[1]);
    EXPECT_EQ(db.GetFrame("missing"), &db.frames[0]);
    EXPECT_EQ(db.Find(CosmeticKind::Frame, "missing"), nullptr);
    EXPECT_EQ(db.Find(CosmeticKind::Title, "novice"), &db.titles[0]);
    EXPECT_EQ(db.GetUserbarBackground("any"), nullptr);  // empty list
    // With no avatars at all there is no first one to fall back to, so even GetAvatar gives null.
    EXPECT_EQ(AvatarDatabase{}.GetAvatar("fox"), nullptr);
}

TEST_F(DataAvatarDatabase, AvatarsHaveNoCosmeticList) {
    EXPECT_EQ(db.GetList(CosmeticKind::Avatar), nullptr);
    // The id exists among the avatars, yet the generic Find does not reach it, because there is no
    // cosmetic list for this kind. GetEntry and GetEntries do cover avatars.
    EXPECT_EQ(db.Find(CosmeticKind::Avatar, "fox"), nullptr);
    EXPECT_EQ(db.GetList(CosmeticKind::Title), &db.titles);
    EXPECT_EQ(db.GetList(CosmeticKind::UserbarBackground), &db.userbarBackgrounds);
}

TEST_F(DataAvatarDatabase, EntriesSkipEmptyIdsAndCarryTheirKindsFields) {
    EXPECT_EQ(Ids(db.GetEntries(CosmeticKind::Avatar)), (std::vector<std::string>{"fox", "owl"}));
    EXPECT_EQ(Ids(db.GetEntries(CosmeticKind::Title)), (std::vector<std::string>{"novice"}));
    EXPECT_TRUE(db.GetEntries(CosmeticKind::UserbarBackground).empty());

    const CosmeticEntry owl = db.GetEntry(CosmeticKind::Avatar, "owl");
    EXPECT_EQ(owl.kind, CosmeticKind::Avatar);
    EXPECT_TRUE(owl.roundMask);
    EXPECT_TRUE(owl.hiddenWhileLocked);
    // Fields that an avatar does not carry stay at neutral values: an empty name and a clear
    // colour, unlike the white of a frame.
    EXPECT_TRUE(owl.displayName.IsEmpty());
    EXPECT_EQ(owl.color, Color::Clear());

    const CosmeticEntry novice = db.GetEntry(CosmeticKind::Title, "novice");
    EXPECT_EQ(novice.kind, CosmeticKind::Title);
    EXPECT_EQ(novice.displayName.en, "Novice");
    EXPECT_EQ(novice.color, Color(1, 0, 0, 1));
    EXPECT_FALSE(novice.roundMask);

    // A frame without a colour keeps the white default.
    EXPECT_EQ(db.GetEntry(CosmeticKind::Frame, "wood").color, Color::White());
}

TEST_F(DataAvatarDatabase, UnknownEntryIsInvalidAndNeverDefault) {
    EXPECT_FALSE(db.GetEntry(CosmeticKind::Frame, "missing").IsValid());
    // The fixture does contain a title with an empty id, and it still must not be found.
    EXPECT_FALSE(db.GetEntry(CosmeticKind::Title, "").IsValid());
    // Neither fox nor wood mentions availableByDefault, so a missing key has to read as true.
    EXPECT_TRUE(db.IsDefault(CosmeticKind::Avatar, "fox"));
    EXPECT_TRUE(db.IsDefault(CosmeticKind::Frame, "wood"));
    EXPECT_FALSE(db.IsDefault(CosmeticKind::Avatar, "owl"));
    EXPECT_FALSE(db.IsDefault(CosmeticKind::Frame, "gold"));
    // GetFrame would answer this id with wood, which is a default. IsDefault must therefore not go
    // through the fallback, or each unknown id would count as owned from the start.
    EXPECT_FALSE(db.IsDefault(CosmeticKind::Frame, "missing"));
}
