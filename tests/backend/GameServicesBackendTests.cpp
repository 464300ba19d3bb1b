// The registry's player services: one local backend behind all ten contracts, over the save file
// in the data folder and a nickname check with the configured limits; emptied by ResetStatics.
#include <gtest/gtest.h>

#include <filesystem>

#include "services/ErrorKeys.hpp"
#include "services/LocalGameBackend.hpp"
#include "services/TestGameAssets.hpp"

namespace Tavolin::Tests {
namespace {

using Services::GameServices;

class GameServicesBackend : public GameAssetsTest {};

TEST_F(GameServicesBackend, OneBackendIsPublishedUnderAllTenContracts) {
    WriteGame();
    GameServices::Initialize();
    ASSERT_TRUE(GameServices::IsInitialized());
    // The cast recovers the concrete backend from one contract. In the comparisons below it
    // converts to each contract's own pointer type, so they test for the same object even where
    // the base addresses differ.
    auto* backend = dynamic_cast<Services::LocalGameBackend*>(GameServices::Profile());
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(GameServices::Wallet(), backend);
    EXPECT_EQ(GameServices::Collection(), backend);
    EXPECT_EQ(GameServices::Boosters(), backend);
    EXPECT_EQ(GameServices::Store(), backend);
    EXPECT_EQ(GameServices::Decks(), backend);
    EXPECT_EQ(GameServices::Welcome(), backend);
    EXPECT_EQ(GameServices::Cosmetics(), backend);
    EXPECT_EQ(GameServices::Achievements(), backend);
    EXPECT_EQ(GameServices::CheatCodes(), backend);

    GameServices::ResetStatics();
    EXPECT_EQ(GameServices::Profile(), nullptr);
    EXPECT_EQ(GameServices::CheatCodes(), nullptr);
}

TEST_F(GameServicesBackend, SavesGoToThePlayerProfileInTheDataFolder) {
    WriteGame();
    GameServices::Initialize();
    std::filesystem::path file = host.DataDir() / "player_profile.json";
    // Initialize alone writes nothing; the file appears with the first change that is saved.
    EXPECT_FALSE(std::filesystem::exists(file));
    GameServices::Welcome()->MarkWelcomeShown();
    EXPECT_TRUE(std::filesystem::exists(file));

    // The next launch reads it back.
    GameServices::ResetStatics();
    // The reset dropped the first backend, so the flag can only come from the file.
    GameServices::Initialize();
    EXPECT_TRUE(GameServices::Welcome()->WelcomeBonusShown());
}

TEST_F(GameServicesBackend, NicknameLimitsComeFromTheConfiguration) {
    WriteGame({{"nicknameMinLength", 5}, {"nicknameMaxLength", 6}});
    GameServices::Initialize();
    auto* profile = GameServices::Profile();
    ASSERT_NE(profile, nullptr);
    // With limits of 5 and 6, four letters are one too few and the seven below are one too many.
    EXPECT_EQ(profile->RegisterAsync("abcd", "").Result().ErrorKey(), Services::ErrorKeys::NicknameTooShort);
    EXPECT_EQ(profile->RegisterAsync("abcdefg", "").Result().ErrorKey(), Services::ErrorKeys::NicknameTooLong);
}

TEST_F(GameServicesBackend, MissingConfigurationPublishesNothing) {
    // WriteGame is left out on purpose, so there is no configuration to load. The registry then
    // stays uninitialized and its services null, which callers have to check.
    GameServices::Initialize();
    EXPECT_FALSE(GameServices::IsInitialized());
    EXPECT_EQ(GameServices::Profile(), nullptr);
}

}  // namespace
}  // namespace Tavolin::Tests
