// The service registry: what a launch finds in it after Initialize, after a failure and after a reset.
#include <gtest/gtest.h>

#include <filesystem>

#include "services/GameServices.hpp"
#include "data/GameConfig.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/Resources.hpp"
#include "localization/Loc.hpp"
#include "services/TestGameAssets.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "ui/shell/MenuLayout.hpp"
#include "ui/base/Toast.hpp"

using namespace Tavolin;
using namespace Tavolin::Services;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

// Both lines name what a developer of this project runs: the content build and its check, on
// the assets folder the game looked in.
std::string MissingConfigLine() {
    // The folder is read when the line is built, so the expected text follows whatever root the
    // fixture has set. Both helpers must therefore run while that root is still in place, or the
    // exact comparison in LoggedExactly would fail on the path alone.
    const std::string root = Engine::Resources::Root().string();
    return "[GameServices] Не найден GameConfig.json в папке ресурсов " + root +
           ". Соберите содержимое из content/ (cmake --build --preset debug или tavolin-content build content " +
           root + ") и проверьте его: tavolin-content check " + root;
}
std::string MissingCardsLine() {
    const std::string root = Engine::Resources::Root().string();
    return "[GameServices] В GameConfig.json не назначена база карт (поле «cards»). Её собирает из "
           "content/cards.tsv tavolin-content build content " + root +
           "; чего не хватает, покажет tavolin-content check " + root;
}

// Uses EXPECT rather than ASSERT, so one run names every service that was left behind. Config,
// Cards and Settings are left to the callers because their state differs: after a missing
// catalogue the configuration stays while these are all null.
void ExpectNoPlayerServices() {
    EXPECT_EQ(GameServices::Profile(), nullptr);
    EXPECT_EQ(GameServices::Wallet(), nullptr);
    EXPECT_EQ(GameServices::Collection(), nullptr);
    EXPECT_EQ(GameServices::Boosters(), nullptr);
    EXPECT_EQ(GameServices::Store(), nullptr);
    EXPECT_EQ(GameServices::Decks(), nullptr);
    EXPECT_EQ(GameServices::Welcome(), nullptr);
    EXPECT_EQ(GameServices::Cosmetics(), nullptr);
    EXPECT_EQ(GameServices::Achievements(), nullptr);
    EXPECT_EQ(GameServices::CheatCodes(), nullptr);
}

// Level and whole text must both match. The right words logged as a warning, or with anything
// added around them, do not count.
bool LoggedExactly(const LogCapture& log, const std::string& line) {
    for (const Engine::LogLine& l : log.Lines())
        if (l.level == LogLevel::Error && l.text == line) return true;
    return false;
}

// The base fixture points the resource root at an empty temporary folder, so a test that does not
// call WriteGame starts with no GameConfig.json at all.
class GameServicesTest : public Tests::GameAssetsTest {};

}  // namespace

TEST_F(GameServicesTest, MissingConfigurationIsLoggedAndRetriedNextTime) {
    LogCapture log;
    GameServices::Initialize();
    EXPECT_TRUE(LoggedExactly(log, MissingConfigLine()));
    EXPECT_FALSE(GameServices::IsInitialized());
    EXPECT_EQ(GameServices::Config(), nullptr);
    EXPECT_EQ(GameServices::Cards(), nullptr);
    EXPECT_EQ(GameServices::Settings(), nullptr);
    ExpectNoPlayerServices();

    // The content appears (the authoring tool was run): the next call starts over and succeeds.
    WriteGame();
    // No ResetStatics stands between the two calls: a failed Initialize must leave the registry
    // ready to try again by itself.
    GameServices::Initialize();
    EXPECT_TRUE(GameServices::IsInitialized());
    EXPECT_NE(GameServices::Config(), nullptr);
    EXPECT_NE(GameServices::Settings(), nullptr);
}

TEST_F(GameServicesTest, MissingCatalogueIsLoggedAndKeepsTheConfiguration) {
    // The null replaces the catalogue path in the default configuration, so GameConfig.json is
    // found and read but names no cards.
    WriteGame({{"cards", nullptr}});
    LogCapture log;
    GameServices::Initialize();
    EXPECT_TRUE(LoggedExactly(log, MissingCardsLine()));
    // The two failures must stay apart: a configuration that was read but lacks cards must not
    // also be reported as missing.
    EXPECT_FALSE(LoggedExactly(log, MissingConfigLine()));
    EXPECT_FALSE(GameServices::IsInitialized());
    ASSERT_NE(GameServices::Config(), nullptr);
    // The registry hands out the very object that GameConfig holds as its instance, even though
    // start-up stopped halfway.
    EXPECT_EQ(GameServices::Config(), Data::GameConfig::Instance().get());
    EXPECT_EQ(GameServices::Cards(), nullptr);
    EXPECT_EQ(GameServices::Settings(), nullptr);
    ExpectNoPlayerServices();
}

TEST_F(GameServicesTest, InitializeIndexesCardsAndStartsLocalizationInTheSavedLanguage) {
    WriteGame();
    // Stored before Initialize, as an earlier launch would have left it. The fixture pretends to
    // be a Russian device, so English can only come from this key.
    Engine::PlayerPrefs::SetInt(SettingsService::LanguageKey, static_cast<int>(Data::GameLanguage::English));
    GameServices::Initialize();
    ASSERT_TRUE(GameServices::IsInitialized());
    ASSERT_NE(GameServices::Cards(), nullptr);
    // The same object as the configuration's catalogue, not a second one. The lookup of "2" below
    // then shows that its cards can be found by id.
    EXPECT_EQ(GameServices::Cards(), GameServices::Config()->cards.get());
    ASSERT_NE(GameServices::Cards()->GetCard("2"), nullptr);
    EXPECT_EQ(GameServices::Settings()->Language(), Data::GameLanguage::English);
    EXPECT_EQ(Loc::Language(), Data::GameLanguage::English);
    EXPECT_EQ(Loc::Get("greeting"), "Hello");
}

TEST_F(GameServicesTest, SecondInitializeChangesNothing) {
    WriteGame();
    GameServices::Initialize();
    ASSERT_TRUE(GameServices::IsInitialized());
    // The raw pointers are kept to compare identity: services rebuilt with equal contents would
    // still fail the checks below.
    const Data::GameConfig* config = GameServices::Config();
    SettingsService* settings = GameServices::Settings();
    IPlayerProfileService* profile = GameServices::Profile();

    int languageEvents = 0;
    // Subscribed after the first Initialize, so the counter sees only what the second call raises.
    auto sub = Loc::LanguageChanged().Subscribe([&] { ++languageEvents; });
    LogCapture log;
    GameServices::Initialize();
    EXPECT_TRUE(GameServices::IsInitialized());
    EXPECT_EQ(GameServices::Config(), config);
    EXPECT_EQ(GameServices::Settings(), settings);
    EXPECT_EQ(GameServices::Profile(), profile);
    EXPECT_EQ(languageEvents, 0);  // Loc was not initialized a second time
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameServicesTest, ResetStaticsEmptiesTheRegistryForAFreshStart) {
    WriteGame();
    GameServices::Initialize();
    ASSERT_TRUE(GameServices::IsInitialized());

    GameServices::ResetStatics();
    EXPECT_FALSE(GameServices::IsInitialized());
    EXPECT_EQ(GameServices::Config(), nullptr);
    EXPECT_EQ(GameServices::Cards(), nullptr);
    EXPECT_EQ(GameServices::Settings(), nullptr);
    ExpectNoPlayerServices();

    // After a reset the automatic entry point must build the registry just as a direct Initialize
    // does.
    GameServices::AutoInitialize();
    EXPECT_TRUE(GameServices::IsInitialized());
    EXPECT_NE(GameServices::Settings(), nullptr);
}

TEST_F(GameServicesTest, TheFirstFailedSaveOfALaunchTellsThePlayerAndLaterChangesTryAgain) {
    WriteGame();
    // Replaces the text table that WriteGame wrote, so it has to come after that call and before
    // Initialize. Without this entry the expected Russian message would have no source.
    WriteJson("Localization/Texts",
              {{"entries",
                {{{"key", "error.save_failed"}, {"ru", "Прогресс не сохранён"}, {"en", "Progress not saved"}}}}});
    const std::filesystem::path save = Engine::Application::PersistentDataPath() / "player_profile.json";
    // This has to be the name that saving uses for its temporary file. With another name the
    // directory made below would block nothing and the saves would go through.
    const std::string blocker = save.string() + ".tmp";
    // The second pass shows that the message belongs to a launch: after ResetStatics a player who
    // was already told must be told again.
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        GameServices::ResetStatics();
        GameServices::Initialize();
        ASSERT_TRUE(GameServices::IsInitialized());
        // Nothing can take the temporary file's place: every save fails, as on a full disk.
        std::filesystem::create_directory(blocker);

        // Before any screen has a toast (a failure at load), the message can only be logged...
        {
            // The capture has its own scope, so it covers only the failure that happens before a
            // toast exists.
            LogCapture log;
            // MarkWelcomeShown serves here as a small profile change that leads to a save. It is
            // called again and again below, and each call has to attempt one even though the
            // welcome was already marked.
            GameServices::Welcome()->MarkWelcomeShown();
            EXPECT_TRUE(log.Contains("[Toast] Прогресс не сохранён"));
        }
        // ...so the next failure, once a toast is on screen, is the one told there; later ones are not.
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        // Building the toast also makes it the one that Toast::Instance returns, which is how the
        // save failure reaches it.
        UI::Toast* toast = UI::BuildToast(canvas);
        ASSERT_EQ(UI::Toast::Instance(), toast);
        GameServices::Welcome()->MarkWelcomeShown();
        EXPECT_EQ(toast->label->text, "Прогресс не сохранён");
        EXPECT_TRUE(toast->IsShowing());
        // The label is emptied so that a repeat would be noticed: another message would fill it
        // again.
        toast->label->text.clear();
        GameServices::Welcome()->MarkWelcomeShown();
        EXPECT_EQ(toast->label->text, "");

        // Every change keeps trying: once the disk has room again, the next one is saved.
        std::filesystem::remove(blocker);
        GameServices::Welcome()->MarkWelcomeShown();
        EXPECT_TRUE(std::filesystem::exists(save));
        // Removes the file so that the second pass has to produce its own save and cannot pass on
        // this one.
        std::filesystem::remove(save);
        // The frame after Destroy lets the canvas and its toast go before the next pass, whose
        // first failure must again find no toast and end up in the log.
        Engine::Object::Destroy(canvas);
        host.Step();
    }
}
