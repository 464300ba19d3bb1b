// Deck share codes: the published example codes, forgiving input, every rejection, and the
// helpers whose exact arithmetic keeps codes compatible between builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/DeckCode.hpp"

namespace Tavolin::Data {
namespace {

using DeckCode::BigInt;
using DeckCode::DecodeError;
using DeckCode::EncodeError;

// Checks deck codes in both directions. Sixteen card ids become one big number, the rank, which is
// framed with a two-bit version and an 8-bit checksum and written in base 32; decoding undoes
// these steps. Numbers and With build id lists, Decoded turns a code back into ids, and Framed
// puts together codes whose fields the test chooses. The known codes serve several tests and cover
// both layouts, 26 and 32 symbols. Later tests pin the id mapping, the layout sizes and the
// arithmetic helpers on their own, so a failure there points to the step that broke.
std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> ids;
    for (int n = from; n <= to; ++n) ids.push_back(std::to_string(n));
    return ids;
}

// Takes the list by value, so the caller's own list stays as it was. The extra ids go at the end
// unsorted, so a list that is to be compared with decoded ids must already be written in ascending
// order, silver cards last.
std::vector<std::string> With(std::vector<std::string> ids, std::initializer_list<std::string> more) {
    ids.insert(ids.end(), more);
    return ids;
}

// A code whose version field, rank and checksum are chosen freely (checksum made right), to
// reach the checks behind the checksum.
std::string Framed(int version, const BigInt& rank, int codeVersion = 0) {
    // codeVersion picks the layout, meaning the rank width and the length, while version is the
    // number written into the field. Giving two different ones makes a code that contradicts its
    // own length.
    const int rankBits = DeckCode::RankBits(codeVersion);
    // The rank must stay below 2^rankBits, or its top bits would merge into the version. Framed(1,
    // 16) sets bit 116 and leaves the rank 16 below it.
    const BigInt framed = (BigInt(version) << rankBits) | rank;
    // The two extra bits are the version field, so the checksum covers the version as well as the
    // rank.
    return DeckCode::ToBase32((framed << 8) | DeckCode::Checksum(framed, rankBits + 2), DeckCode::Length(codeVersion));
}

std::vector<std::string> Decoded(const std::string& code) {
    std::vector<std::string> ids;
    // A refusal is recorded here but does not end the helper, so the caller still gets a list to
    // compare.
    EXPECT_TRUE(DeckCode::TryDecode(code, ids)) << code;
    return ids;
}

struct KnownCode {
    std::vector<std::string> ids;  // ascending, as decoding returns them
    std::string code;
};

// Built once on first use and then shared by reference. The third deck holds card 1000, whose
// value belongs to S1 in the short layout, so it needs the long one. Its code starts with 2
// because the version bit lands at 148 + 8 = 156, the second lowest bit of the top symbol.
const std::vector<KnownCode>& KnownCodes() {
    static const std::vector<KnownCode> codes = {
        {Numbers(1, 16), "0000000000000000000000042X"},
        {With(Numbers(1, 14), {"S1", "S24"}), "0BWXM158KBEZYSYNR68S1CWBZ3"},
        {With(Numbers(1, 15), {"1000"}), "2000000852RDFR9V9Y8ZWHZRVBFX13DB"},
    };
    return codes;
}

TEST(DeckCodeTest, KnownDecksGiveTheirPublishedCodesAndBack) {
    for (const KnownCode& known : KnownCodes()) {
        EXPECT_EQ(DeckCode::Encode(known.ids), known.code);
        EXPECT_EQ(Decoded(known.code), known.ids) << known.code;
    }
}

TEST(DeckCodeTest, CardsOneToSixteenAreRankSixteenWithChecksumNinetyThree) {
    // The smallest deck: C(1,1) + … + C(16,16) = 16, framed in version 0.
    EXPECT_EQ(DeckCode::Checksum(BigInt(16), DeckCode::RankBits(0) + 2), 93);
    // The number is 16 × 256 + 93 = 4189, which is 4 × 1024 + 2 × 32 + 29. That gives the symbols
    // 4, 2 and X, with zeros in front up to 26.
    EXPECT_EQ(DeckCode::ToBase32((BigInt(16) << 8) | 93, 26), "0000000000000000000000042X");
}

TEST(DeckCodeTest, OrderOfTheIdsDoesNotMatter) {
    for (const KnownCode& known : KnownCodes()) {
        std::vector<std::string> ids = known.ids;
        std::reverse(ids.begin(), ids.end());
        EXPECT_EQ(DeckCode::Encode(ids), known.code);
        // After the reversal the list is merely descending. Rotating it by five leaves it sorted
        // neither way, so handling reversed input alone would not be enough.
        std::rotate(ids.begin(), ids.begin() + 5, ids.end());
        EXPECT_EQ(DeckCode::Encode(ids), known.code);
    }
}

// Separators have to go before the length is judged: the dashed form is 32 characters long,
// exactly like a long code, yet must be read as 26 symbols.
TEST(DeckCodeTest, TypingVariantsDecodeToTheSameDeck) {
    const std::vector<std::string> smallest = Numbers(1, 16);
    const std::vector<std::string> withSilver = With(Numbers(1, 14), {"S1", "S24"});
    const struct {
        std::string typed;
        const std::vector<std::string>* ids;
    } cases[] = {
        {"0bwxm158kbezysynr68s1cwbz3", &withSilver},                   // lower case
        {"0BWX-M158-KBEZ-YSYN-R68S-1CWB-Z3", &withSilver},             // dash groups
        {"  0BWX M158 KBEZ\tYSYN R68S 1CWB Z3\n", &withSilver},        // blanks, tab, newline
        {"0BWXM-I58KBEZYSYNR68S-lCWBZ3", &withSilver},                 // I and l typed for 1
        {"OOOOOOOOOOOOOOOOOOOOOOO42X", &smallest},                     // O typed for 0
        {"oooo\u2014oooo\u00a0oooo\u2013oooo.oooo_ooo42x", &smallest}, // other dashes, no-break space, dot
    };
    for (const auto& c : cases) EXPECT_EQ(Decoded(c.typed), *c.ids) << c.typed;
}

TEST(DeckCodeTest, AnySingleChangedSymbolIsRejected) {
    // An 8-bit checksum and the version field catch a single slip; for these codes, every one.
    for (const KnownCode& known : KnownCodes()) {
        for (size_t position = 0; position < known.code.size(); ++position) {
            for (char symbol : DeckCode::Alphabet) {
                // Putting the same symbol back gives the valid code, which would decode.
                if (symbol == known.code[position]) continue;
                std::string changed = known.code;
                changed[position] = symbol;
                std::vector<std::string> ids;
                EXPECT_FALSE(DeckCode::TryDecode(changed, ids)) << changed;
                EXPECT_TRUE(ids.empty());
            }
        }
    }
}

TEST(DeckCodeTest, EachKindOfBadCodeFailsForItsReason) {
    // The number of ways to pick 16 values out of 0 … 1023. Ranks run from 0 to one less than
    // this, so it is the first rank too large, and it still fits into 116 bits without touching
    // the version.
    const BigInt versionZeroRanks = DeckCode::Binomial(1024, 16);
    const struct {
        std::string code;
        DecodeError why;
    } cases[] = {
        {"", DecodeError::Blank},
        {" \t\u00a0 ", DecodeError::Blank},
        {"000000000000000000000042X", DecodeError::WrongLength},   // 25
        {"00000000000000000000000042X", DecodeError::WrongLength}, // 27
        {"----", DecodeError::WrongLength},                        // nothing left after cleaning
        {"0000000000000000000000042U", DecodeError::UnknownSymbol},
        {"000000000000000000000004\u0416X", DecodeError::UnknownSymbol},  // a Cyrillic letter
        {Framed(1, 16), DecodeError::WrongVersion},                // version 1 in a 26-symbol code
        {Framed(0, 16, 1), DecodeError::WrongVersion},             // version 0 in a 32-symbol code
        {"0000000000000000000000042Y", DecodeError::WrongChecksum},
        {Framed(0, versionZeroRanks), DecodeError::RankOutOfRange},
        {Framed(0, 0), DecodeError::ZeroValue},                    // the set 0 … 15
    };
    for (const auto& c : cases) {
        // The leftover ids show that a refusal empties the list, and starting from None shows that
        // the call itself writes the reason.
        std::vector<std::string> ids = {"left", "over"};
        DecodeError why = DecodeError::None;
        EXPECT_FALSE(DeckCode::TryDecode(c.code, ids, why)) << c.code;
        EXPECT_EQ(why, c.why) << c.code;
        EXPECT_TRUE(ids.empty()) << c.code;
    }
}

TEST(DeckCodeTest, LargestRankStillDecodes) {
    // The rank just below the limit is the deck of the 16 highest values: S9 … S24 in version 0.
    const std::vector<std::string> ids = Decoded(Framed(0, DeckCode::Binomial(1024, 16) - 1));
    std::vector<std::string> expected;
    // S9 has the value 1000 + 9 - 1 = 1008 and S24 has 1023, so these are the top sixteen values.
    for (int m = 9; m <= 24; ++m) expected.push_back("S" + std::to_string(m));
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(DeckCode::Encode(expected), Framed(0, DeckCode::Binomial(1024, 16) - 1));
}

// The rows for repeated and unfit ids keep sixteen entries, so the count check cannot be what
// stops them. Ids are compared as cards, not as text: "5" and "05" are one card, and so are "S3"
// and "s3".
TEST(DeckCodeTest, DecksThatCannotBeEncodedGiveNoCode) {
    const struct {
        const char* name;
        std::vector<std::string> ids;
        EncodeError why;
    } cases[] = {
        {"15 ids", Numbers(1, 15), EncodeError::WrongCount},
        {"17 ids", Numbers(1, 17), EncodeError::WrongCount},
        {"no ids", {}, EncodeError::WrongCount},
        {"same card twice", With(Numbers(1, 15), {"15"}), EncodeError::RepeatedCard},
        {"same card written twice ways", With(Numbers(1, 15), {"05"}), EncodeError::RepeatedCard},
        {"same silver card, both cases", With(Numbers(1, 14), {"S3", "s3"}), EncodeError::RepeatedCard},
        {"card 4000", With(Numbers(1, 15), {"4000"}), EncodeError::IdFitsNoVersion},
        {"silver 97", With(Numbers(1, 15), {"S97"}), EncodeError::IdFitsNoVersion},
        {"card 0", With(Numbers(1, 15), {"0"}), EncodeError::IdFitsNoVersion},
        {"negative card", With(Numbers(1, 15), {"-3"}), EncodeError::IdFitsNoVersion},
        {"silver 0", With(Numbers(1, 15), {"S0"}), EncodeError::IdFitsNoVersion},
        {"empty id", With(Numbers(1, 15), {""}), EncodeError::IdFitsNoVersion},
        {"text", With(Numbers(1, 15), {"dragon"}), EncodeError::IdFitsNoVersion},
        {"beyond 32 bits", With(Numbers(1, 15), {"99999999999"}), EncodeError::IdFitsNoVersion},
    };
    for (const auto& c : cases) {
        EncodeError why = EncodeError::None;
        EXPECT_EQ(DeckCode::Encode(c.ids, why), "") << c.name;
        EXPECT_EQ(why, c.why) << c.name;
    }
}

// In the short layout S25 would be 1000 + 24 = 1024, one past the last value 1023. In the long one
// it is 4000 + 24 = 4024.
TEST(DeckCodeTest, SilverTwentyFiveNeedsTheLongerCode) {
    const std::vector<std::string> ids = With(Numbers(1, 15), {"S25"});
    const std::string code = DeckCode::Encode(ids);
    EXPECT_EQ(code.size(), 32u);
    EXPECT_EQ(Decoded(code), ids);
    // S24 still fits the short one.
    EXPECT_EQ(DeckCode::Encode(With(Numbers(1, 15), {"S24"})).size(), 26u);
    // The top of the long code's range: card 3999 and S96.
    const std::vector<std::string> top = With(Numbers(1, 14), {"3999", "S96"});
    EXPECT_EQ(Decoded(DeckCode::Encode(top)), top);
}

TEST(DeckCodeTest, IdsAreReadLeniently) {
    // Leading zeros, blanks and a lower-case "s" are the same card; decoding writes it plainly.
    const std::vector<std::string> written = {"1", "2", "3", "4", "5", "6", "007", "8",
                                              "9", "10", "11", "12", "13", " 99 ", "0100", "s2"};
    // Written by rising value, the order in which decoding returns ids: 99, 100, then S2 at 1001.
    const std::vector<std::string> plain = {"1", "2", "3", "4", "5", "6", "7", "8",
                                            "9", "10", "11", "12", "13", "99", "100", "S2"};
    const std::string code = DeckCode::Encode(written);
    EXPECT_EQ(code, DeckCode::Encode(plain));
    EXPECT_EQ(Decoded(code), plain);
}

// The sizes depend on each other. Rank, version and checksum take 116 + 2 + 8 = 126 of the 130
// bits in 26 symbols, and 148 + 2 + 8 = 158 of the 160 bits in 32.
TEST(DeckCodeTest, VersionSizes) {
    EXPECT_EQ(DeckCode::RankBits(0), 116);
    EXPECT_EQ(DeckCode::RankBits(1), 148);
    EXPECT_EQ(DeckCode::Length(0), 26);
    EXPECT_EQ(DeckCode::Length(1), 32);
    EXPECT_EQ(DeckCode::SilverStart(0), 1000);
    EXPECT_EQ(DeckCode::SilverStart(1), 4000);
    // A version outside the known two gets size 0, whether it is too high or negative.
    EXPECT_EQ(DeckCode::Length(2), 0);
    EXPECT_EQ(DeckCode::RankBits(-1), 0);
}

// Card n has the value n, and silver card m has the silver start plus m - 1. An id that does not
// fit its version gives -1, as "1000" does in version 0, where that value already means S1.
TEST(DeckCodeTest, IdsAndValuesMapBothWays) {
    const struct {
        const char* id;
        int ver;
        int value;
    } cases[] = {
        {"1", 0, 1},       {"999", 0, 999},    {"1000", 0, -1},  {"1000", 1, 1000}, {"3999", 1, 3999},
        {"4000", 1, -1},   {"S1", 0, 1000},    {"S24", 0, 1023}, {"S25", 0, -1},    {"S25", 1, 4024},
        {"S96", 1, 4095},  {"S97", 1, -1},     {"s5", 0, 1004},  {"+12", 0, 12},    {"S+2", 0, 1001},
        {"S-1", 0, -1},    {" 42\t", 0, 42},   {"4 2", 0, -1},   {"S", 0, -1},      {"X5", 0, -1},
        {"", 0, -1},       {"5", 2, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(DeckCode::ToValue(c.id, c.ver), c.value) << c.id << " v" << c.ver;

    EXPECT_EQ(DeckCode::FromValue(7, 0), "7");
    EXPECT_EQ(DeckCode::FromValue(999, 0), "999");
    EXPECT_EQ(DeckCode::FromValue(1000, 0), "S1");
    EXPECT_EQ(DeckCode::FromValue(1023, 0), "S24");
    EXPECT_EQ(DeckCode::FromValue(1024, 0), "");
    // The value 1024 is past the end in version 0 but an ordinary card here, so a value can only
    // be read together with its version.
    EXPECT_EQ(DeckCode::FromValue(1024, 1), "1024");
    EXPECT_EQ(DeckCode::FromValue(4095, 1), "S96");
    // No card has the value 0, which is why the set 0 … 15 is refused on decoding although its
    // rank is in range.
    EXPECT_EQ(DeckCode::FromValue(0, 0), "");
    EXPECT_EQ(DeckCode::FromValue(-3, 1), "");
}

TEST(DeckCodeTest, HelpersAtTheirEdges) {
    EXPECT_EQ(DeckCode::Binomial(5, 2), 10);
    EXPECT_EQ(DeckCode::Binomial(5, 0), 1);
    EXPECT_EQ(DeckCode::Binomial(5, 5), 1);
    // The rank sum relies on this zero: a value smaller than its place in the ascending list adds
    // nothing, so the set 0 … 15 has rank 0.
    EXPECT_EQ(DeckCode::Binomial(4, 5), 0);
    EXPECT_EQ(DeckCode::Binomial(5, -1), 0);
    EXPECT_EQ(DeckCode::Binomial(64, 32), BigInt("1832624140942590534"));

    // With no bits to cover, no byte is taken in and the start value 90 comes back whatever the
    // number is.
    EXPECT_EQ(DeckCode::Checksum(BigInt(12345), 0), 90);
    // One byte 0x01: (1 + 31 × 90 + 7) mod 256.
    EXPECT_EQ(DeckCode::Checksum(BigInt(1), 8), (1 + 31 * 90 + 7) % 256);
    // Only the low ⌈bitCount / 8⌉ bytes count.
    EXPECT_EQ(DeckCode::Checksum(BigInt(0x1FF), 8), DeckCode::Checksum(BigInt(0xFF), 8));
    // Nine bits round up to two bytes, so the high byte, 1 against 0, now changes the result.
    EXPECT_NE(DeckCode::Checksum(BigInt(0x1FF), 9), DeckCode::Checksum(BigInt(0xFF), 9));

    // Zeros fill the requested width, so a small rank does not make a code shorter.
    EXPECT_EQ(DeckCode::ToBase32(BigInt(0), 3), "000");
    EXPECT_EQ(DeckCode::ToBase32(BigInt(31), 2), "0Z");
    EXPECT_EQ(DeckCode::ToBase32(BigInt(32), 2), "10");
}

}  // namespace
}  // namespace Tavolin::Data
