// Loading clips through Resources from a temporary assets folder.
#include "engine/audio/AudioResources.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/TestWav.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Resources.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Tavolin::Engine;
using Tavolin::Tests::MakeSineWav;

namespace {

// Gives each test its own temporary assets folder, points Resources at it and checks what loading
// from files written there returns. Resources is used through static calls, so its root and loaded
// assets outlast a fixture; TearDown therefore unloads and resets the root before it deletes the
// folder. Tests write their files first and then load them by a path without extension.
class AudioResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test processes running side by side out of each
        // other's folders.
        root = std::filesystem::temp_directory_path() /
               ("tavolin-audio-" + std::to_string(getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "Audio");
        Resources::SetRoot(root);
        RegisterAudioResourceTypes();
    }
    void TearDown() override {
        Resources::UnloadAll();
        Resources::SetRoot({});
        std::filesystem::remove_all(root);
    }
    // The path is relative to root, and its folder must already exist, because ofstream does not
    // create directories.
    void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream(root / path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                         std::streamsize(bytes.size()));
    }
    std::filesystem::path root;
};

}  // namespace

TEST_F(AudioResourcesTest, WavLoadsByPathWithoutExtensionNamedAfterItsFile) {
    Write("Audio/Click.wav", MakeSineWav(0.2));
    auto clip = Resources::Load<AudioClip>("Audio/Click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Click");
    EXPECT_NEAR(clip->LengthSeconds(), 0.2, 1e-3);
    // The same pointer comes back, so a repeated load does not build a second clip.
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/Click"), clip);
}

TEST_F(AudioResourcesTest, OggIsTriedBeforeWav) {
    Write("Audio/Theme.ogg", {'O', 'g', 'g', 'S', 0, 2, 0, 0});
    Write("Audio/Theme.wav", MakeSineWav(0.2));
    auto clip = Resources::Load<AudioClip>("Audio/Theme");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Theme");
    // The WAV would report 0.2 s, so a length of 0 shows which of the two files was used.
    EXPECT_EQ(clip->LengthSeconds(), 0);  // the Ogg one: no length before decoding
}

TEST_F(AudioResourcesTest, FileThatIsNoSoundLoadsAsNull) {
    Write("Audio/Broken.wav", {'n', 'o', 'p', 'e'});
    LogCapture log;
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Broken"));
}
