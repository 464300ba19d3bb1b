// The audio manager through the recording back end: effect fallbacks, music changes and fades,
// volumes that follow the settings, and the manager made on first use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.hpp"
#include "data/AudioConfig.hpp"
#include "data/GameConfig.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Resources.hpp"
#include "services/GameServices.hpp"
#include "services/SettingsService.hpp"
#include "services/TestGameAssets.hpp"

using namespace Tavolin;
using namespace Tavolin::Engine;
using Tavolin::Audio::AudioManager;
using Data::Sfx;
using Services::GameServices;

namespace {

// Each test drives the manager through its static calls and then reads what reached the null back
// end: the log of plays, the current music clip and the music volume. The log gathers effects and
// music together and keeps growing, so the helpers filter it by kind and a test that compares
// several rounds clears it in between. A fade moves on only as the test steps the host, while a
// switch without a fade can be checked straight after the call. The settings, the services and the
// manager are reached through statics, which is why every test first writes a game and initialises
// the services.
class AudioManagerTest : public Tests::GameAssetsTest {
protected:
    // The game is written before the services start, so that they find a configuration. A failed
    // assert here skips the test body, which uses both the services and the back end without a
    // null check.
    void SetUp() override {
        GameAssetsTest::SetUp();
        WriteGame();
        GameServices::Initialize();
        ASSERT_TRUE(GameServices::IsInitialized());
        backend = Engine::Audio::Null();
        ASSERT_NE(backend, nullptr);
    }

    std::shared_ptr<const AudioClip> Clip(const std::string& name) const {
        return Resources::Load<AudioClip>("Audio/" + name);
    }
    // Keeps the order of play and leaves out music, so a track started in the same test cannot
    // pass for an effect.
    std::vector<std::string> OneShots() const {
        std::vector<std::string> names;
        for (const AudioPlay& p : backend->Plays())
            if (p.kind == AudioPlayKind::OneShot) names.push_back(p.clipName);
        return names;
    }
    // A restart of the track already playing adds a second entry here, which the current clip's
    // name alone would not show.
    std::vector<std::string> MusicStarts() const {
        std::vector<std::string> names;
        for (const AudioPlay& p : backend->Plays())
            if (p.kind == AudioPlayKind::Music) names.push_back(p.clipName);
        return names;
    }
    // Gives an empty name when no music is set, so a comparison fails instead of dereferencing
    // null.
    std::string PlayingMusic() const { return backend->MusicClip() ? backend->MusicClip()->Name() : std::string{}; }

    Services::SettingsService& Settings() const { return *GameServices::Settings(); }

    NullAudioBackend* backend = nullptr;
};

// The persistent scene is added to the loaded ones by hand, so a manager is found in either place.
// Only root objects are looked at, and they are matched by name.
size_t ManagerObjectCount() {
    size_t count = 0;
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    scenes.push_back(SceneManager::PersistentScene());
    for (Scene* scene : scenes)
        for (GameObject* root : scene->RootObjects()) count += root->Name() == AudioManager::ObjectName ? 1 : 0;
    return count;
}

}  // namespace

TEST_F(AudioManagerTest, MissingEffectClipsFallBackOrStaySilent) {
    // The configuration has click and purchase only.
    struct Case {
        Sfx sfx;
        std::vector<std::string> heard;
    };
    // Tab borrows the click and reward the purchase sound, while sell and error have no substitute
    // and must stay silent.
    for (const Case& c : {Case{Sfx::Tab, {"Click"}}, Case{Sfx::Reward, {"Purchase"}}, Case{Sfx::Sell, {}},
                          Case{Sfx::Click, {"Click"}}, Case{Sfx::Error, {}}}) {
        backend->ClearPlays();
        AudioManager::Play(c.sfx);
        EXPECT_EQ(OneShots(), c.heard) << static_cast<int>(c.sfx);
    }
}

TEST_F(AudioManagerTest, EffectsPlayAtTheEffectsVolume) {
    // The two volumes differ, so an effect played at the music's volume would show as 0.9 instead
    // of 0.3.
    Settings().SetSfxVolume(0.3f);
    Settings().SetMusicVolume(0.9f);
    AudioManager::Play(Sfx::Click);
    ASSERT_FALSE(backend->Plays().empty());
    EXPECT_FLOAT_EQ(backend->Plays().back().volume, 0.3f);
}

TEST_F(AudioManagerTest, ConfigurationThatAppearsLaterIsPickedUpByPlay) {
    // A launch without content: the manager is made with no audio set and stays silent.
    GameServices::ResetStatics();
    // Drops what was loaded from the written game, so that no earlier asset can answer once the
    // root points to an empty folder.
    Resources::UnloadAll();
    Tests::TempFolder empty;
    Resources::SetRoot(empty.Path());
    AudioManager::Play(Sfx::Click);
    EXPECT_TRUE(OneShots().empty());

    // Only the root changes back. One click in the log shows both that the manager looks for its
    // audio set again and that the silent request was not kept for later.
    Resources::SetRoot(assets.Path());
    AudioManager::Play(Sfx::Click);
    EXPECT_EQ(OneShots(), std::vector<std::string>{"Click"});
    EXPECT_FLOAT_EQ(backend->Plays().back().volume, 0.5f);  // no settings yet: half volume
}

TEST_F(AudioManagerTest, SameTrackIsNotRestarted) {
    AudioManager::PlayMusic(Clip("Loading"), 0.3f, true);
    host.StepSeconds(1);
    // By now the 0.3 second fade is long over, so the request meets a track that is simply
    // playing. It must neither log a second start nor begin a fade.
    AudioManager::PlayMusic(Clip("Loading"), 0.3f, true);
    host.StepSeconds(1);
    EXPECT_EQ(MusicStarts(), std::vector<std::string>{"Loading"});
    EXPECT_FALSE(AudioManager::Instance()->IsFading());
}

TEST_F(AudioManagerTest, AnotherTrackFadesOutThenInOverTheFadeTimeEach) {
    Settings().SetMusicVolume(0.8f);
    AudioManager::PlayMusic(Clip("Loading"), 0, true);
    ASSERT_EQ(PlayingMusic(), "Loading");
    EXPECT_FLOAT_EQ(backend->MusicVolume(), 0.8f);

    const double start = Time::RealtimeSinceStartup();
    AudioManager::PlayMusic(Clip("Menu"), 0.5f, false);
    // Fading out: the old track plays on, quieter each frame.
    float last = backend->MusicVolume();
    double switchedAt = -1;
    // The two second limit ends the loop if the switch never comes; the assert on switchedAt then
    // fails instead of the test hanging.
    while (switchedAt < 0 && Time::RealtimeSinceStartup() - start < 2) {
        host.Step();
        // The switch is checked before the volumes are compared, because from that frame on the
        // volume belongs to the new track.
        if (PlayingMusic() == "Menu") {
            switchedAt = Time::RealtimeSinceStartup();
            break;
        }
        EXPECT_EQ(PlayingMusic(), "Loading");
        EXPECT_LT(backend->MusicVolume(), last);
        last = backend->MusicVolume();
    }
    ASSERT_GT(switchedAt, 0);
    // The switch can only be seen on a frame, hence the tolerance of two frames around half a
    // second.
    EXPECT_NEAR(switchedAt - start, 0.5, 2 * TestHost::FrameSeconds);
    EXPECT_FALSE(backend->Plays().back().loop);

    // Fading in, louder each frame up to the music volume.
    last = backend->MusicVolume();
    EXPECT_LT(last, 0.1f);
    while (AudioManager::Instance()->IsFading() && Time::RealtimeSinceStartup() - switchedAt < 2) {
        host.Step();
        // Equal volumes are accepted on the way in, whereas each frame of the fade-out must be
        // strictly quieter.
        EXPECT_GE(backend->MusicVolume(), last);
        last = backend->MusicVolume();
    }
    EXPECT_NEAR(Time::RealtimeSinceStartup() - switchedAt, 0.5, 2 * TestHost::FrameSeconds);
    EXPECT_FLOAT_EQ(backend->MusicVolume(), 0.8f);
    EXPECT_EQ(MusicStarts(), (std::vector<std::string>{"Loading", "Menu"}));
}

TEST_F(AudioManagerTest, FadeRunsOnRealTimeWhileTheGameIsPaused) {
    AudioManager::PlayMusic(Clip("Loading"), 0, true);
    Time::SetTimeScale(0);
    AudioManager::PlayMusic(Clip("Battle"), 0.25f, true);
    // Fading out and in takes 2 × 0.25 = 0.5 seconds, so 0.6 covers the whole change.
    host.StepSeconds(0.6);
    EXPECT_EQ(PlayingMusic(), "Battle");
    EXPECT_FALSE(AudioManager::Instance()->IsFading());
    // The time scale is global and would stay at zero for the tests that follow.
    Time::SetTimeScale(1);
}

TEST_F(AudioManagerTest, FadeOfZeroOrLessSwitchesAtOnce) {
    Settings().SetMusicVolume(0.7f);
    AudioManager::PlayMusic(Clip("Loading"), 0, true);
    for (float fade : {0.f, -1.f}) {
        // Picks the track that is not playing, as the same track would be ignored: zero switches
        // to Menu, then -1 back to Loading.
        const char* next = PlayingMusic() == "Menu" ? "Loading" : "Menu";
        AudioManager::PlayMusic(Clip(next), fade, true);
        EXPECT_EQ(PlayingMusic(), next);
        EXPECT_FLOAT_EQ(backend->MusicVolume(), 0.7f);
        EXPECT_FALSE(AudioManager::Instance()->IsFading());
    }
}

TEST_F(AudioManagerTest, VolumeChangeReachesTheMusicAtOnceOrAtTheEndOfAFade) {
    AudioManager::PlayMusic(Clip("Loading"), 0, true);
    Settings().SetMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(backend->MusicVolume(), 0.3f);

    AudioManager::PlayMusic(Clip("Menu"), 0.5f, true);
    host.Step(5);
    const float fading = backend->MusicVolume();
    Settings().SetMusicVolume(0.9f);
    EXPECT_FLOAT_EQ(backend->MusicVolume(), fading);  // the fade keeps its course
    // Covers both halves of the fade, 2 × 0.5 seconds. The end volume must be the new 0.9, not the
    // 0.3 that was set when the fade began.
    host.StepSeconds(1.2);
    EXPECT_FALSE(AudioManager::Instance()->IsFading());
    EXPECT_EQ(PlayingMusic(), "Menu");
    EXPECT_FLOAT_EQ(backend->MusicVolume(), 0.9f);
}

TEST_F(AudioManagerTest, MenuMusicLoopsTheConfiguredTrack) {
    AudioManager::PlayMenuMusic();
    EXPECT_EQ(PlayingMusic(), "Menu");  // nothing was playing: no fade-out to wait for
    ASSERT_FALSE(backend->Plays().empty());
    EXPECT_TRUE(backend->Plays().back().loop);
    AudioManager::PlayMusic(nullptr, 0, true);  // no clip: the music stays
    EXPECT_EQ(PlayingMusic(), "Menu");
}

TEST_F(AudioManagerTest, FirstUseCreatesOneKeptManager) {
    // Nothing in the setup makes a manager, so the one counted below comes from the calls of this
    // test.
    EXPECT_EQ(ManagerObjectCount(), 0u);
    AudioManager::Play(Sfx::Click);
    AudioManager::PlayMusic(Clip("Loading"), 0.3f, true);
    AudioManager::PlayMenuMusic();
    EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), 0.5f);
    AudioManager* manager = AudioManager::Instance();
    EXPECT_EQ(ManagerObjectCount(), 1u);
    EXPECT_EQ(manager->GetGameObject()->GetScene(), SceneManager::PersistentScene());

    SceneManager::Register("Elsewhere", [](Scene&) { GameObject::Create("Screen"); });
    ASSERT_TRUE(SceneManager::LoadScene("Elsewhere"));
    // The same pointer shows that the manager outlived the scene change; an equal count alone
    // could also mean that it was destroyed and made again.
    EXPECT_EQ(AudioManager::Instance(), manager);
    EXPECT_EQ(ManagerObjectCount(), 1u);
}

TEST_F(AudioManagerTest, VolumesAreHalfBeforeTheSettingsExist) {
    // Neither value is one half, so the 0.5 read after the reset can only be the fallback.
    Settings().SetMusicVolume(0.9f);
    Settings().SetSfxVolume(0.1f);
    EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), 0.9f);
    EXPECT_FLOAT_EQ(AudioManager::SfxVolume(), 0.1f);
    GameServices::ResetStatics();
    EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(AudioManager::SfxVolume(), 0.5f);
}
