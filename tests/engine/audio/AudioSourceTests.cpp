// Audio sources over the recording back end: what music and effects reach it, with which
// volumes, and which source owns the music.
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/audio/TestWav.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Tavolin::Engine;
using Tavolin::Tests::MakeSineWav;

namespace {

// Drives AudioSource objects against a NullAudioBackend, which records plays instead of sounding
// them and moves time only when Advance is called. The fixture holds one back end and four clips
// made from generated sine waves; each test creates its own sources on that back end. The back end
// has a single music slot, which the source that last called Play owns, while one-shots are only
// added to the record. Tests therefore check both sides: what the source reports and what the back
// end holds.
std::shared_ptr<AudioClip> Tone(const std::string& name, double seconds = 0.25) {
    return AudioClip::FromBytes(MakeSineWav(seconds), name);
}

class AudioSourceTest : public testing::Test {
protected:
    // Sources are locals of the test bodies, so they are destroyed before the back end they refer
    // to.
    NullAudioBackend backend;
    // The 0.5 s length matters to the tests that advance time past the end of the music.
    std::shared_ptr<AudioClip> theme = Tone("theme", 0.5);
    std::shared_ptr<AudioClip> battle = Tone("battle", 0.5);
    std::shared_ptr<AudioClip> click = Tone("click", 0.1);
    std::shared_ptr<AudioClip> coin = Tone("coin", 0.1);
};

}  // namespace

TEST_F(AudioSourceTest, OneShotsAreRecordedInOrderWithSourceTimesScaleVolume) {
    AudioSource effects(backend);
    effects.SetVolume(0.5f);
    effects.PlayOneShot(click);
    // The scale multiplies the source volume: 0.5 * 0.5 = 0.25.
    effects.PlayOneShot(coin, 0.5f);
    // 0.5 * 4 = 2, which is recorded as 1, so the clamp applies to the product and not just to the
    // source volume.
    effects.PlayOneShot(click, 4.f);  // louder than full is full

    const auto& plays = backend.Plays();
    // The loop below indexes expected by the size of plays, so a wrong count has to end the test
    // here.
    ASSERT_EQ(plays.size(), 3u);
    const struct { const AudioClip* clip; const char* name; float volume; } expected[] = {
        {click.get(), "click", 0.5f}, {coin.get(), "coin", 0.25f}, {click.get(), "click", 1.f}};
    for (size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plays[i].kind, AudioPlayKind::OneShot);
        EXPECT_EQ(plays[i].clip, expected[i].clip);
        EXPECT_EQ(plays[i].clipName, expected[i].name);
        EXPECT_FLOAT_EQ(plays[i].volume, expected[i].volume);
        EXPECT_FALSE(plays[i].loop);
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheMusicAlone) {
    AudioSource music(backend);
    music.SetClip(theme);
    music.SetLoop(true);
    music.Play();
    AudioSource effects(backend);
    effects.PlayOneShot(click);
    effects.PlayOneShot(click);
    music.PlayOneShot(coin);  // even from the music's own source

    // Entry 0 is the start of the music, so the two clicks are entries 1 and 2 and the coin is
    // entry 3.
    ASSERT_EQ(backend.Plays().size(), 4u);
    EXPECT_EQ(backend.Plays()[1].clip, click.get());
    EXPECT_EQ(backend.Plays()[2].clip, click.get());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(backend.MusicClip(), theme.get());
    // IsPlaying speaks of the source's music only; its one-shots do not count.
    EXPECT_FALSE(effects.IsPlaying());
}

TEST_F(AudioSourceTest, PlayStartsItsClipAsMusicAndStopEndsIt) {
    AudioSource music(backend);
    music.SetClip(theme);
    music.SetLoop(true);
    music.SetVolume(0.8f);
    EXPECT_FALSE(music.IsPlaying());

    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(backend.IsMusicPlaying());
    EXPECT_EQ(backend.MusicClip(), theme.get());
    ASSERT_EQ(backend.Plays().size(), 1u);
    EXPECT_EQ(backend.Plays()[0].kind, AudioPlayKind::Music);
    EXPECT_EQ(backend.Plays()[0].clipName, "theme");
    EXPECT_TRUE(backend.Plays()[0].loop);
    // The volume was set before Play, so it has to travel with the start of the music.
    EXPECT_FLOAT_EQ(backend.Plays()[0].volume, 0.8f);

    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(backend.IsMusicPlaying());
    EXPECT_EQ(backend.MusicClip(), nullptr);
}

TEST_F(AudioSourceTest, PlayWithoutClipDoesNothing) {
    AudioSource music(backend);
    music.Play();
    // A null clip is ignored and leaves no entry in the record.
    music.PlayOneShot(nullptr);
    EXPECT_TRUE(backend.Plays().empty());
    EXPECT_FALSE(backend.IsMusicPlaying());
}

TEST_F(AudioSourceTest, VolumeChangeReachesPlayingMusicAtOnce) {
    AudioSource music(backend);
    music.SetClip(theme);
    music.Play();
    music.SetVolume(0.3f);
    EXPECT_FLOAT_EQ(backend.MusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.3f);
}

TEST_F(AudioSourceTest, VolumeOfASourceNotPlayingLeavesTheMusicAlone) {
    AudioSource music(backend);
    music.SetClip(theme);
    music.SetVolume(0.6f);
    music.Play();
    AudioSource effects(backend);
    // This source does not own the music, so its volume stays its own and the back end keeps 0.6.
    effects.SetVolume(0.1f);
    EXPECT_FLOAT_EQ(backend.MusicVolume(), 0.6f);
}

TEST_F(AudioSourceTest, VolumeIsClampedToZeroToOne) {
    const struct { float set, expected; } cases[] = {{-0.5f, 0}, {0, 0}, {0.4f, 0.4f}, {1, 1}, {2.5f, 1}};
    AudioSource source(backend);
    for (const auto& c : cases) {
        source.SetVolume(c.set);
        EXPECT_FLOAT_EQ(source.Volume(), c.expected) << c.set;
    }
}

TEST_F(AudioSourceTest, AnotherSourcesStopDoesNotStopTheMusic) {
    AudioSource music(backend);
    music.SetClip(theme);
    music.Play();
    AudioSource other(backend);
    other.SetClip(battle);
    // Having a clip is not enough to stop the music: this source never played, so it does not own
    // it.
    other.Stop();
    // A source without a clip covers the case where its null clip might be mistaken for a match.
    AudioSource empty(backend);
    empty.Stop();

    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(backend.MusicClip(), theme.get());
}

TEST_F(AudioSourceTest, SecondSourcePlayingTakesOverTheMusic) {
    AudioSource first(backend);
    first.SetClip(theme);
    first.Play();
    AudioSource second(backend);
    second.SetClip(battle);
    second.Play();

    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    // Ownership passed to the second source when it played, so this call must not reach the back
    // end's music.
    first.Stop();  // no longer its music
    EXPECT_TRUE(second.IsPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipOfAPlayingSourceStopsItsMusic) {
    AudioSource music(backend);
    music.SetClip(theme);
    music.Play();
    // The new clip is not started by itself; the source is silent until Play is called again.
    music.SetClip(battle);
    EXPECT_FALSE(backend.IsMusicPlaying());
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioSourceTest, NonLoopingMusicStopsAfterItsLength) {
    AudioSource music(backend);
    music.SetClip(theme);  // 0.5 s
    music.Play();
    // 0.3 s is short of the 0.5 s length; the second step brings the total to 0.6 s and ends the
    // music.
    backend.Advance(0.3f);
    EXPECT_TRUE(music.IsPlaying());
    backend.Advance(0.3f);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(backend.IsMusicPlaying());
}

TEST_F(AudioSourceTest, ReplayingMusicStartsItsLengthOver) {
    AudioSource music(backend);
    music.SetClip(theme);
    music.Play();
    backend.Advance(0.4f);
    music.Play();
    // 0.8 s have passed in all, beyond the 0.5 s length, but only 0.4 s since the second Play, so
    // the music is still on.
    backend.Advance(0.4f);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioSourceTest, MusicThatLoopsOrHasNoKnownLengthPlaysOn) {
    AudioSource looping(backend);
    looping.SetClip(theme);
    looping.SetLoop(true);
    looping.Play();
    backend.Advance(10);
    EXPECT_TRUE(looping.IsPlaying());

    // These bytes make a clip whose length reads as 0. That has to mean unknown, or the music
    // would end at the first Advance.
    auto ogg = AudioClip::FromBytes(std::vector<uint8_t>{'O', 'g', 'g', 'S', 0, 0, 0, 0}, "ogg");
    AudioSource unknown(backend);
    unknown.SetClip(ogg);
    // This takes the music over from the looping source, so the last check concerns the clip of
    // unknown length alone.
    unknown.Play();
    backend.Advance(10);
    EXPECT_TRUE(unknown.IsPlaying());
}

TEST_F(AudioSourceTest, BackendKeepsPlayingMusicAliveAfterItsOwnersLetGo) {
    // A weak pointer watches the clip without keeping it alive.
    std::weak_ptr<AudioClip> watch = theme;
    // Moving the fixture's pointer leaves the back end as the clip's only owner, so the clip must
    // expire as soon as the music stops.
    backend.PlayMusic(std::move(theme), true, 1);
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(backend.MusicClip()->Name(), "theme");
    backend.StopMusic();
    EXPECT_TRUE(watch.expired());
}

TEST_F(AudioSourceTest, ClearPlaysForgetsHistoryButNotTheMusic) {
    AudioSource music(backend);
    music.SetClip(theme);
    music.Play();
    music.PlayOneShot(click);
    backend.ClearPlays();
    EXPECT_TRUE(backend.Plays().empty());
    // Whether music plays is kept apart from the record, so clearing the record cannot end it.
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioSourceTest, TheRecordOfALongSessionStaysBoundedAndKeepsTheNewestPlays) {
    // A session with no sound card plays for hours; the record must not grow with it.
    const std::size_t plays = 5 * NullAudioBackend::RecordLimit + 3;
    // Only the last play is a coin, which lets the checks below see that the newest entries are
    // the ones kept.
    for (std::size_t i = 0; i < plays; ++i) backend.PlayOneShot(i + 1 == plays ? coin : click, 1);
    EXPECT_GE(backend.Plays().size(), NullAudioBackend::RecordLimit);
    // The record may grow to twice the limit, so trimming need not happen on each play, but at
    // least the newest RecordLimit entries remain.
    EXPECT_LE(backend.Plays().size(), 2 * NullAudioBackend::RecordLimit);
    EXPECT_EQ(backend.Plays().back().clipName, "coin");
    EXPECT_EQ(backend.Plays()[backend.Plays().size() - 2].clipName, "click");
}
