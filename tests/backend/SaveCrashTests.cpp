// The save file survives the process dying at any moment: a child process saves in a loop and
// is killed at random; every time, the file on disk holds a whole record, never a torn one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/platform/Application.hpp"
#include "services/LocalJsonSaveStorage.hpp"
#include "support/TempFolder.hpp"

namespace Tavolin::Tests {
namespace {

using Services::PlayerSaveData;

// Generation g is recognisable and self-checking: its fields all derive from g.
PlayerSaveData Generation(int g) {
    PlayerSaveData d;
    d.playerId = "0123456789abcdef0123456789abcdef";
    d.registered = true;
    d.crystals = g;
    d.nickname = "gen" + std::to_string(g);
    for (int i = 0; i < 50 + g % 50; ++i) d.cards.push_back({"card" + std::to_string(i), g});
    d.decks.emplace_back();
    return d;
}

bool IsWholeGeneration(const PlayerSaveData& d) {
    int g = d.crystals;
    if (d.nickname != "gen" + std::to_string(g)) return false;
    if (static_cast<int>(d.cards.size()) != 50 + g % 50) return false;
    for (const auto& c : d.cards) {
        if (c.count != g) return false;
    }
    return true;
}

// Forks a child that saves generations first, first + 1, ... until it is killed after `delay`.
void SaveUntilKilled(int first, std::chrono::microseconds delay) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Services::LocalJsonSaveStorage storage("player_profile.json");
        for (int g = first;; ++g) storage.Save(Generation(g));
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

class SaveCrash : public ::testing::Test {
protected:
    void SetUp() override { Engine::Application::SetPersistentDataPath(folder.Path()); }
    void TearDown() override { Engine::Application::SetPersistentDataPath({}); }
    TempFolder folder;
    std::mt19937 random{20261230u};
};

TEST_F(SaveCrash, KilledWhileSavingLeavesThePreviousOrTheNewRecord) {
    // Kill delays span a few saves of this machine, however fast or slow it is (sanitizer
    // builds and a busy machine save far slower), so kills land before, during and between saves.
    Services::LocalJsonSaveStorage storage(std::string("player_profile.json"));
    auto started = std::chrono::steady_clock::now();
    for (int g = 0; g < 3; ++g) storage.Save(Generation(0));
    auto perSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started) / 3;
    int last = 0;
    int advanced = 0;
    std::uniform_int_distribution<int> delayUs(0, std::max(4000, static_cast<int>(perSave.count()) * 4));
    for (int round = 0; round < 220; ++round) {
        SaveUntilKilled(last + 1, std::chrono::microseconds(delayUs(random)));
        std::optional<PlayerSaveData> loaded;
        ASSERT_TRUE(Services::LocalJsonSaveStorage("player_profile.json").TryLoad(loaded)) << "round " << round;
        ASSERT_TRUE(loaded.has_value());
        ASSERT_TRUE(IsWholeGeneration(*loaded)) << "round " << round << ": torn record";
        ASSERT_GE(loaded->crystals, last) << "round " << round << ": an older record came back";
        ASSERT_TRUE(loaded->registered) << "round " << round << ": a new empty profile";
        if (loaded->crystals > last) ++advanced;
        last = loaded->crystals;
    }
    // The kills must have landed while saves were going on, not only before the first one.
    EXPECT_GT(advanced, 0);
}

TEST_F(SaveCrash, KilledDuringTheFirstSaveLeavesNothingOrAWholeRecord) {
    std::uniform_int_distribution<int> delayUs(0, 1500);
    for (int round = 0; round < 40; ++round) {
        std::filesystem::remove(folder.Path() / "player_profile.json");
        std::filesystem::remove(folder.Path() / "player_profile.json.tmp");
        SaveUntilKilled(1, std::chrono::microseconds(delayUs(random)));
        std::optional<PlayerSaveData> loaded;
        if (Services::LocalJsonSaveStorage("player_profile.json").TryLoad(loaded)) {
            ASSERT_TRUE(IsWholeGeneration(*loaded)) << "round " << round;
        } else {
            EXPECT_FALSE(loaded.has_value());
        }
    }
}

}  // namespace
}  // namespace Tavolin::Tests
