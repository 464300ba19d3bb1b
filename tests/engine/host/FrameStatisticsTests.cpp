// The figures --stats prints: exact nearest-rank percentiles, the frame's work kept apart from
// the present and sleep waits, and the printed block.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/host/FrameStatistics.hpp"

using namespace Tavolin::Engine;

// Feeds known samples into the distributions and the frame collector, then checks the figures and
// the printed text. AddFrame takes phase times in seconds together with the render counters, while
// AddSleep records the wait separately. The distributions hold whole microseconds, and Print turns
// them into milliseconds.
TEST(FrameStatisticsDistribution, PercentilesAreNearestRank) {
    FrameStatistics::Distribution empty;
    EXPECT_EQ(empty.Percentile(50), 0);
    EXPECT_EQ(empty.Max(), 0);

    FrameStatistics::Distribution d;
    for (int v = 100; v >= 1; --v) d.Add(v);  // order of arrival does not matter
    EXPECT_EQ(d.Percentile(50), 50);
    EXPECT_EQ(d.Percentile(95), 95);
    EXPECT_EQ(d.Percentile(100), 100);
    EXPECT_EQ(d.Percentile(0), 1);
    EXPECT_EQ(d.Max(), 100);
    EXPECT_DOUBLE_EQ(d.Mean(), 50.5);

    FrameStatistics::Distribution spike;  // one slow frame in twenty shows at p95, not at p50
    for (int i = 0; i < 19; ++i) spike.Add(5);
    spike.Add(900);
    EXPECT_EQ(spike.Percentile(50), 5);
    // Nearest rank rounds up: 95% of 20 samples is rank 19, still a 5. 96% is 19.2, so rank 20,
    // which is the 900.
    EXPECT_EQ(spike.Percentile(95), 5);
    EXPECT_EQ(spike.Percentile(96), 900);
    EXPECT_EQ(spike.Count(), 20);
}

TEST(FrameStatistics, FrameWorkLeavesOutPresentAndSleep) {
    FrameStatistics stats;
    RenderStats render;
    render.drawCalls = 12;
    render.triangles = 40;
    render.textureChanges = 3;
    FrameStatistics::Phases phases;
    phases.update = 0.001;
    phases.layout = 0.0005;
    phases.draw = 0.002;
    phases.end = 0.0001;
    phases.present = 0.016;
    stats.AddFrame(phases, render);
    stats.AddSleep(0.004);
    EXPECT_EQ(stats.Frames(), 1);
    // Update, layout, draw and end add up: 1000 + 500 + 2000 + 100 = 3600. The 16000 of present
    // and the 4000 of sleep stay out.
    EXPECT_EQ(stats.FrameWork().Max(), 3600);  // microseconds
    EXPECT_EQ(stats.Present().Max(), 16000);
    EXPECT_EQ(stats.DrawCalls().Max(), 12);
    EXPECT_EQ(stats.TextureChanges().Max(), 3);

    std::ostringstream out;
    stats.Print(out, "headless", 0.5);
    const std::string text = out.str();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind("[Stats]\n", 0), 0u) << text;
    // The padding is part of the match: these fragments pin the column widths as well as the
    // values.
    for (const char* line : {"run        headless; 1 frames in 0.50 s", "frame      p50  3.600", "  update   p50  1.000",
                             "  layout   p50  0.500", "  draw     p50  2.000", "present    p50 16.000",
                             "sleep      p50  4.000", "draws      p50     12", "textures   p50      3",
                             "memory     peak resident"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST(FrameStatistics, PeakResidentMemoryIsKnownHere) { EXPECT_GT(FrameStatistics::PeakResidentKiB(), 1024); }
