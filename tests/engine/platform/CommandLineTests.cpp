// The game's command line: the measuring options and their help.
#include <gtest/gtest.h>

#include "engine/platform/CommandLine.hpp"

using namespace Tavolin::Engine;

// Parses an empty argument list for the defaults, then a list with the measuring options, and
// checks that the help names both switches. The error is asserted empty first, because options
// from a refused line would prove nothing.
TEST(CommandLine, StatsAndNoVsyncAreReadAndDocumented) {
    CommandLineResult plain = ParseCommandLine({});
    EXPECT_FALSE(plain.options.stats);
    EXPECT_TRUE(plain.options.vsync);
    CommandLineResult r = ParseCommandLine({"--frames", "600", "--stats", "--no-vsync"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.stats);
    EXPECT_FALSE(r.options.vsync);
    EXPECT_EQ(r.options.frames, 600);
    const std::string help = CommandLineHelp("tavolin");
    EXPECT_NE(help.find("--stats"), std::string::npos);
    EXPECT_NE(help.find("--no-vsync"), std::string::npos);
}
