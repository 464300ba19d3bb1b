// The game's command line: the measuring options and their help.
#include <gtest/gtest.h>

#include "engine/host/CommandLine.hpp"

using namespace Tavolin::Engine;

// Parses short argument lists and checks the resulting options, the error text and the help. An
// empty error string means the arguments were accepted, so it is asserted before the parsed
// options are read.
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

TEST(CommandLine, SeedTakesAnUnsignedWholeNumber) {
    EXPECT_FALSE(ParseCommandLine({}).options.seed.has_value());
    CommandLineResult r = ParseCommandLine({"--seed", "4294967295"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.seed, 4294967295u);
    EXPECT_EQ(ParseCommandLine({"--seed=0"}).options.seed, 0u);
    // The seed must fit 32 unsigned bits: 4294967295 passes above, while 4294967296 is one too
    // many. A trailing letter or an empty value is refused too, not read as 7 or 0.
    for (const char* bad : {"-1", "4294967296", "7x", ""})
        EXPECT_NE(ParseCommandLine({"--seed", bad}).error, "") << bad;
    EXPECT_NE(CommandLineHelp("tavolin").find("--seed"), std::string::npos);
}
