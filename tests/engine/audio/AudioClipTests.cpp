// Audio clips from bytes: which bytes make a clip, and lengths read from WAV headers.
#include "engine/audio/AudioClip.hpp"

#include "engine/audio/TestWav.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tavolin::Engine;
using Tavolin::Tests::MakeSineWav;
using namespace std::string_literals;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

struct WavLengthCase {
    const char* label;
    double seconds;
    uint32_t sampleRate;
    uint16_t channels;
    uint32_t extraChunk;
};

class AudioClipWavLength : public testing::TestWithParam<WavLengthCase> {};

TEST_P(AudioClipWavLength, LengthComesFromTheHeader) {
    const auto& c = GetParam();
    auto clip = AudioClip::FromBytes(MakeSineWav(c.seconds, c.sampleRate, c.channels, c.extraChunk), "tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_NEAR(clip->LengthSeconds(), c.seconds, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(AudioClip, AudioClipWavLength,
                         testing::Values(WavLengthCase{"Mono22k", 0.25, 22050, 1, 0},
                                         WavLengthCase{"Stereo44k", 0.5, 44100, 2, 0},
                                         WavLengthCase{"Mono8k", 0.3, 8000, 1, 0},
                                         // An odd-sized chunk is padded; skipping it wrongly loses "data".
                                         WavLengthCase{"ListChunkBeforeData", 0.2, 22050, 1, 7}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AudioClip, DataSizeBeyondTheFileCountsOnlyBytesPresent) {
    auto wav = MakeSineWav(0.5, 22050, 1);
    wav.resize(wav.size() - 11025);  // half the samples gone, header still claims 0.5 s
    auto clip = AudioClip::FromBytes(wav, "cut");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->LengthSeconds(), 0.25, 1e-3);
}

TEST(AudioClip, WaveWithoutDataChunkHasUnknownLength) {
    auto wav = MakeSineWav(0.5);
    wav.resize(36);  // RIFF header and "fmt " only
    auto clip = AudioClip::FromBytes(wav, "empty");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->LengthSeconds(), 0);
}

TEST(AudioClip, OggStreamIsAcceptedWithUnknownLengthUntilDecoded) {
    auto clip = AudioClip::FromBytes(Bytes(std::string("OggS") + std::string(60, '\0')), "theme");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "theme");
    EXPECT_EQ(clip->LengthSeconds(), 0);
}

TEST(AudioClip, BytesThatAreNeitherWaveNorOggGiveNull) {
    const std::vector<std::vector<uint8_t>> garbage = {
        {},
        Bytes("hello, this is not a sound"),
        Bytes("RIFF"),                      // cut before the form type
        Bytes("RIFF\x10\0\0\0AVI LIST"s),    // RIFF, but a video
        Bytes("Ogg"),                       // one byte short of the capture pattern
        Bytes("ID3\x03\0\0\0\0\0\0"s),       // an MP3
    };
    for (const auto& bytes : garbage)
        EXPECT_EQ(AudioClip::FromBytes(bytes, "junk"), nullptr)
            << std::string(bytes.begin(), bytes.end());
}
