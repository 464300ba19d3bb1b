// Composite formatting of texts: placeholders, alignment, number formats in both cultures,
// literal braces, and texts that are not valid formats coming back unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/CompositeFormat.hpp"
#include "localization/Loc.hpp"

using namespace Tavolin;

namespace {

// Runs a table of texts, arguments, cultures and expected results through Loc::FormatText, forcing
// the culture on Loc before each row and releasing it after the loop. Two further tests call
// CompositeFormat directly and pass the culture as an argument, and the last one checks what
// ToFormatArg makes of C++ values. A row whose text is not a valid format expects that same text
// back, so a failed format shows as unfilled placeholders and not as an exception or an empty
// string.
constexpr NumberCulture En = NumberCulture::Invariant;
constexpr NumberCulture Ru = NumberCulture::Russian;

// The type written in args picks the formatting rules: {0:D2} turns int64_t(5) into "05" but is
// invalid for the double 2.5. The specifier is applied before the alignment, so "{0 , -4 :D2}"
// with 7 first gives "07" and then pads it on the right to four characters. Doubled braces are
// read from the left: in "{{{0}}}" the first two make a literal brace and the third opens the
// placeholder.
struct Case {
    const char* text;
    std::vector<FormatArg> args;
    NumberCulture culture;
    const char* expected;
};

// "\u00A0" is the no-break space Russian numbers group with.
const Case Cases[] = {
    // placeholders and alignment
    {"{0} + {0} = {1}", {int64_t(2), int64_t(4)}, En, "2 + 2 = 4"},
    {"[{0,5}]", {int64_t(42)}, En, "[   42]"},
    {"[{0,-5}]", {int64_t(42)}, En, "[42   ]"},
    {"[{0,2}]", {int64_t(12345)}, En, "[12345]"},
    {"[{0 , -4 :D2}]", {int64_t(7)}, En, "[07  ]"},
    {"[{0,6}]", {std::string("Ёжик")}, En, "[  Ёжик]"},
    {"Игрок {0,-8}|", {std::string("Ёж")}, En, "Игрок Ёж      |"},
    {"[{0,5:N0}]", {int64_t(1500)}, Ru, "[1\u00A0500]"},
    // integers
    {"{0}", {int64_t(-9876543210)}, En, "-9876543210"},
    {"{0:00}", {int64_t(7)}, En, "07"},
    {"{0:00}", {int64_t(123)}, En, "123"},
    {"{0:00}", {int64_t(-3)}, En, "-03"},
    {"{0:D2}", {int64_t(5)}, En, "05"},
    {"{0:D2}", {int64_t(-5)}, En, "-05"},
    {"{0:d4}", {int64_t(12345)}, En, "12345"},
    {"{0:N0}", {int64_t(1234567)}, En, "1,234,567"},
    {"{0:N0}", {int64_t(1234567)}, Ru, "1\u00A0234\u00A0567"},
    {"{0:N0}", {int64_t(-1234)}, En, "-1,234"},
    {"{0:N0}", {int64_t(999)}, Ru, "999"},
    {"{0:N}", {int64_t(1000)}, En, "1,000.00"},
    {"{0:F1}", {int64_t(3)}, Ru, "3,0"},
    {"{0:X4}", {int64_t(255)}, En, "00FF"},
    {"{0:x}", {int64_t(-1)}, En, "ffffffffffffffff"},
    {"{0:G2}", {int64_t(12345)}, En, "1.2E+04"},
    {"{0:#,##0}", {int64_t(1234567)}, Ru, "1\u00A0234\u00A0567"},
    {"{0:#}", {int64_t(0)}, En, ""},
    {"{0:#,0,}", {int64_t(1234567)}, En, "1,235"},  // a comma before the end scales by 1000
    {"{0:+0;-0;zero}", {int64_t(0)}, En, "zero"},
    {"{0:+0;-0;zero}", {int64_t(-4)}, En, "-4"},
    {"{0:'#'0}", {int64_t(9)}, En, "#9"},
    {"{0}", {std::string("True")}, En, "True"},
    // real numbers: exact binary values, rounded half away from zero
    {"{0}", {1.5}, En, "1.5"},
    {"{0}", {1.5}, Ru, "1,5"},
    {"{0}", {0.1 + 0.2}, En, "0.30000000000000004"},
    {"{0}", {1e15}, En, "1E+15"},
    {"{0}", {123456789012345.0}, En, "123456789012345"},
    {"{0}", {0.0001}, En, "0.0001"},
    {"{0}", {0.00001}, En, "1E-05"},
    {"{0:F1}", {2.25}, En, "2.3"},
    {"{0:F1}", {2.25}, Ru, "2,3"},
    {"{0:F0}", {2.5}, En, "3"},
    {"{0:F0}", {-2.5}, En, "-3"},
    {"{0:F2}", {1.005}, En, "1.00"},  // the double is 1.00499999…
    {"{0:F2}", {0.125}, En, "0.13"},
    {"{0:F0}", {-0.4}, En, "0"},
    {"{0:F0}", {9.5}, En, "10"},
    {"{0:N1}", {1234.56}, En, "1,234.6"},
    {"{0:N2}", {1234567.891}, Ru, "1\u00A0234\u00A0567,89"},
    {"{0:N2}", {0.5}, En, "0.50"},
    {"{0:P0}", {0.25}, En, "25%"},
    {"{0:P1}", {0.125}, Ru, "12,5\u00A0%"},
    {"{0:E2}", {12345.0}, En, "1.23E+004"},
    {"{0:0.0}", {0.05}, En, "0.1"},
    {"{0:0.##}", {1.5}, Ru, "1,5"},
    {"{0:0.##}", {2.0}, En, "2"},
    {"{0:#,##0.00}", {1234.5}, En, "1,234.50"},
    {"{0:0%}", {0.5}, En, "50%"},
    {"{0:0.0;(0.0);nil}", {-1.25}, En, "(1.3)"},
    {"{0:0.0;(0.0);nil}", {-0.01}, En, "nil"},  // rounds to zero, so the zero section
    // literal braces
    {"{{literal}}", {}, En, "{literal}"},
    {"{{{0}}}", {int64_t(5)}, En, "{5}"},
    {"}}{{", {}, En, "}{"},
    // not valid formats: the text comes back as it is
    {"{0} и {1}", {int64_t(1)}, En, "{0} и {1}"},
    {"{1}", {int64_t(1)}, En, "{1}"},
    {"{0}", {}, En, "{0}"},
    {"{0", {int64_t(1)}, En, "{0"},
    {"{0}}", {int64_t(1)}, En, "{0}}"},
    {"50} {0}", {int64_t(1)}, En, "50} {0}"},
    {"{", {}, En, "{"},
    {"{ 0}", {int64_t(1)}, En, "{ 0}"},
    {"{x}", {int64_t(1)}, En, "{x}"},
    {"{-1}", {int64_t(1)}, En, "{-1}"},
    {"{0,}", {int64_t(1)}, En, "{0,}"},
    {"{0,x}", {int64_t(1)}, En, "{0,x}"},
    {"{0:a{b}", {int64_t(1)}, En, "{0:a{b}"},
    {"{0:D2}", {2.5}, En, "{0:D2}"},  // D is for whole numbers
    {"{0:Q}", {int64_t(1)}, En, "{0:Q}"},
    {"{0:'open}", {int64_t(1)}, En, "{0:'open}"},
    {"{9999999}", {int64_t(1)}, En, "{9999999}"},
};

}  // namespace

TEST(CompositeFormat, TableOfFormats) {
    for (const Case& c : Cases) {
        // Many rows share a text, so a failure needs the culture as well as the text, together
        // with the two values gtest prints, to point at its row.
        SCOPED_TRACE(std::string(c.text) + (c.culture == Ru ? " [ru]" : " [invariant]"));
        // FormatText takes no culture and reads the one held by Loc. Without this call a row would
        // use its predecessor's: 2.25 with {0:F1} gives "2.3" in one culture and "2,3" in the
        // other.
        Loc::SetCultureForTests(c.culture);
        EXPECT_EQ(Loc::FormatText(c.text, c.args), c.expected);
    }
    // EXPECT_EQ does not leave the loop, so this line is reached after failed rows too and the
    // last row's culture does not leak into later tests.
    Loc::SetCultureForTests(std::nullopt);
}

// A string argument passes through N2 and D3 untouched, whereas a specifier that does not suit a
// number makes the whole text invalid. Both placeholders name index 0, so one argument is enough.
TEST(CompositeFormat, TextsIgnoreFormatSpecifiers) {
    EXPECT_EQ(CompositeFormat::Compose("{0:N2}|{0:D3}", {FormatArg(std::string("abc"))}, En), "abc|abc");
}

TEST(CompositeFormat, AlignmentCountsCodePointsNotBytes) {
    EXPECT_EQ(CompositeFormat::CodePointCount("Ёж"), 2u);
    // These four characters take 1, 2, 3 and 4 bytes in UTF-8, so ten bytes must count as four.
    EXPECT_EQ(CompositeFormat::CodePointCount("a\u00A0€😀"), 4u);
    // The emoji is one code point in four bytes. Padding to 3 therefore adds two spaces; counted
    // in bytes it would already be too wide and get none.
    EXPECT_EQ(CompositeFormat::Compose("{0,3}", {FormatArg(std::string("😀"))}, En), "  😀");
}

TEST(CompositeFormat, ArgumentsConvertFromTheirCppTypes) {
    // The expected "2.5" needs the decimal point, which would be a comma in the Russian culture,
    // so the test cannot depend on the machine's language.
    Loc::SetCultureForTests(En);
    // A bool becomes the text "True" with a capital letter. 2.5f is exact in binary, so no stray
    // digits appear whether it is held as a float or a double.
    EXPECT_EQ(Loc::FormatText("{0} {1} {2} {3} {4}",
                              {ToFormatArg(true), ToFormatArg(7u), ToFormatArg(2.5f), ToFormatArg("текст"),
                               ToFormatArg(std::string_view("вид"))}),
              "True 7 2.5 текст вид");
    Loc::SetCultureForTests(std::nullopt);
}
