// Choosing the back end: the null one before start-up, headless and without a device, and the
// SDL2_mixer one when a device opens (the dummy driver counts as one).
#include "engine/audio/Audio.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/MixerAudioBackend.hpp"
#include "engine/audio/TestWav.hpp"
#include "engine/platform/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Tavolin::Engine;
using Tavolin::Tests::MakeSineWav;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

class AudioTest : public testing::Test {
protected:
    void TearDown() override { Audio::Shutdown(); }
};

}  // namespace

TEST_F(AudioTest, BeforeInitializeTheNullBackendStandsIn) {
    ASSERT_NE(Audio::Null(), nullptr);
    EXPECT_EQ(&Audio::Backend(), Audio::Null());
}

TEST_F(AudioTest, HeadlessGivesTheNullBackendAndOneLogLine) {
    LogCapture log;
    Audio::Initialize(true);
    ASSERT_NE(Audio::Null(), nullptr);
    EXPECT_EQ(&Audio::Backend(), Audio::Null());
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text.rfind("[Audio] ", 0), 0u) << lines[0].text;
}

TEST_F(AudioTest, NoAudioDeviceFallsBackToTheNullBackend) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    Audio::Initialize(false);
    ASSERT_NE(Audio::Null(), nullptr);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text.rfind("[Audio] ", 0), 0u) << lines[0].text;
}

TEST_F(AudioTest, SourcesPlayThroughTheBackendInUseAndAdvanceReachesIt) {
    Audio::Initialize(true);
    auto clip = AudioClip::FromBytes(MakeSineWav(0.25), "jingle");
    AudioSource source;
    source.SetClip(clip);
    source.Play();
    ASSERT_EQ(Audio::Null()->Plays().size(), 1u);
    EXPECT_TRUE(source.IsPlaying());
    Audio::Advance(0.5f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ShutdownPutsAFreshNullBackendInPlace) {
    Audio::Initialize(true);
    Audio::Backend().PlayOneShot(AudioClip::FromBytes(MakeSineWav(0.1), "tick"), 1);
    Audio::Shutdown();
    ASSERT_NE(Audio::Null(), nullptr);
    EXPECT_TRUE(Audio::Null()->Plays().empty());
}

// --- The SDL2_mixer back end, on whatever device opens (the dummy driver in CI) ---

class MixerAudioTest : public AudioTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // keep a driver the runner chose
        Audio::Initialize(false);
        if (Audio::Null()) GTEST_SKIP() << "no audio device opens here, not even the dummy driver";
        mixer = dynamic_cast<MixerAudioBackend*>(&Audio::Backend());
        ASSERT_NE(mixer, nullptr);
    }
    MixerAudioBackend* mixer = nullptr;
};

TEST_F(MixerAudioTest, DecodedClipReportsItsLength) {
    // 8 kHz mono, resampled to the device's rate and channels: the length must not change.
    auto clip = AudioClip::FromBytes(MakeSineWav(0.4, 8000, 1), "tone");
    ASSERT_NE(clip->Chunk(), nullptr);
    EXPECT_NEAR(clip->LengthSeconds(), 0.4, 0.01);
}

TEST_F(MixerAudioTest, UndecodableClipIsSkippedQuietly) {
    auto wav = MakeSineWav(0.2);
    wav.resize(20);  // a RIFF/WAVE start and nothing after it
    auto clip = AudioClip::FromBytes(wav, "broken");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Chunk(), nullptr);
    AudioSource source;
    source.SetClip(clip);
    source.Play();
    source.PlayOneShot(clip);
    EXPECT_FALSE(Audio::Backend().IsMusicPlaying());
}

// Clips far longer than the test, so nothing finishes while it checks what is playing.
TEST_F(MixerAudioTest, PlaysMusicAndReportsIt) {
    auto clip = AudioClip::FromBytes(MakeSineWav(20, 8000), "theme");
    AudioSource music;
    music.SetClip(clip);
    music.SetVolume(0.5f);
    music.Play();
    EXPECT_TRUE(Audio::Backend().IsMusicPlaying());
    EXPECT_EQ(Audio::Backend().MusicClip(), clip.get());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(Mix_Volume(0, -1), 64);
    music.SetVolume(1);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);

    music.Stop();
    EXPECT_FALSE(Audio::Backend().IsMusicPlaying());
    EXPECT_EQ(Audio::Backend().MusicClip(), nullptr);
}

TEST_F(MixerAudioTest, MoreOneShotsThanChannelsAllPlayWithoutCuttingTheMusic) {
    auto theme = AudioClip::FromBytes(MakeSineWav(20, 8000), "theme");
    auto hit = AudioClip::FromBytes(MakeSineWav(20, 8000), "hit");
    AudioSource music;
    music.SetClip(theme);
    music.Play();
    AudioSource effects;
    const int shots = MixerAudioBackend::InitialChannels + 4;
    for (int i = 0; i < shots; ++i) effects.PlayOneShot(hit, 0.5f);

    EXPECT_GT(mixer->ChannelCount(), shots);
    EXPECT_EQ(Mix_Playing(-1), shots + 1);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(Mix_Volume(1, -1), 64);
}

TEST_F(MixerAudioTest, OneShotKeepsPlayingAfterItsClipIsDropped) {
    auto hit = AudioClip::FromBytes(MakeSineWav(20, 8000), "hit");
    std::weak_ptr<AudioClip> watch = hit;
    Audio::Backend().PlayOneShot(std::move(hit), 1);
    Audio::Advance(0.01f);
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// The window opens its device after the first frame, when the boot has already started its music.
TEST_F(MixerAudioTest, MusicStartedBeforeTheDeviceOpensCarriesOnThroughIt) {
    Audio::Shutdown();  // back to the stand-in of a launch's first frame
    auto clip = AudioClip::FromBytes(MakeSineWav(20, 8000), "loading");
    AudioSource music;
    music.SetClip(clip);
    music.SetLoop(true);
    music.SetVolume(0.5f);
    music.Play();
    Audio::Initialize(false);
    ASSERT_EQ(Audio::Null(), nullptr);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(Audio::Backend().MusicClip(), clip.get());
    EXPECT_EQ(Mix_Volume(0, -1), 64);
}
