// Culture-independent trimming, case mapping and number reading, which battle tags, deck codes
// and the collection search all rely on reading the same on every device.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/InvariantText.hpp"

namespace Tavolin::Data {
namespace {

TEST(InvariantTextTest, TrimRemovesUnicodeWhiteSpaceOnly) {
    EXPECT_EQ(InvariantText::Trim("  a b\t\n"), "a b");
    EXPECT_EQ(InvariantText::Trim("\u00a0\u3000слово\u2009"), "слово");  // no-break, ideographic, thin
    EXPECT_EQ(InvariantText::Trim("\u200bx"), "\u200bx");                 // zero-width space is not white space
    EXPECT_EQ(InvariantText::Trim(" \t "), "");
    EXPECT_TRUE(InvariantText::IsBlank(""));
    EXPECT_TRUE(InvariantText::IsBlank("\u00a0 \r\n"));
    EXPECT_FALSE(InvariantText::IsBlank(" . "));
}

TEST(InvariantTextTest, CaseMapsOneLetterAtATime) {
    EXPECT_EQ(InvariantText::ToLower("ЁЖИК Grab_Card"), "ёжик grab_card");
    EXPECT_EQ(InvariantText::ToUpper("ёжик grab_card"), "ЁЖИК GRAB_CARD");
    // The same for every locale: no Turkish rules, no letters that grow ("ß" stays).
    EXPECT_EQ(InvariantText::ToLower("I\u0130"), "ii");
    EXPECT_EQ(InvariantText::ToUpper("i\u0131"), "II");
    EXPECT_EQ(InvariantText::ToUpper("ß"), "ß");
    // Broken UTF-8 passes through rather than vanishing.
    EXPECT_EQ(InvariantText::ToLower("A\xff" "B"), "a\xff" "b");
    std::string out = "ключ: ";
    InvariantText::AppendLower("ДРАКОН", out);
    EXPECT_EQ(out, "ключ: дракон");
}

TEST(InvariantTextTest, WholeNumbersParseStrictly) {
    const struct {
        const char* text;
        bool parses;
        int32_t value;
    } cases[] = {
        {"12", true, 12},           {" -7 ", true, -7},     {"+5", true, 5},         {"007", true, 7},
        {"2147483647", true, 2147483647},                   {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},   {"", false, 0},         {"-", false, 0},         {"1 2", false, 0},
        {"12a", false, 0},          {"0x10", false, 0},     {"\u0663", false, 0},    {"--1", false, 0},
    };
    for (const auto& c : cases) {
        int32_t value = 99;
        EXPECT_EQ(InvariantText::TryParseInt(c.text, value), c.parses) << c.text;
        EXPECT_EQ(value, c.parses ? c.value : 99) << c.text;
    }
}

}  // namespace
}  // namespace Tavolin::Data
