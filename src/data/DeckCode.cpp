// Deck codes on arbitrary-precision integers: the sorted card values are ranked in the
// combinatorial number system, the rank framed by a version and a checksum, written in base 32.
#include "data/DeckCode.hpp"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "data/InvariantText.hpp"

namespace Tavolin::Data::DeckCode {

namespace {

constexpr int VersionCount = static_cast<int>(VersionBits.size());

bool IsVersion(int ver) { return ver >= 0 && ver < VersionCount; }

// The largest rank is C(2^bits, 16) - 1, so the index of its top set bit plus one is the width
// that holds every rank of that version. The zero test is needed because msb has no answer for 0.
int ComputeRankBits(int ver) {
    BigInt largestRank = Binomial(1 << VersionBits[static_cast<size_t>(ver)], CardCount);
    largestRank -= 1;
    return largestRank == 0 ? 0 : static_cast<int>(boost::multiprecision::msb(largestRank)) + 1;
}

// Upper case, letters and digits only, look-alikes mapped; as code points, since letters of any
// script survive the filter (and then fail as symbols outside the alphabet).
std::vector<UChar32> Clean(std::string_view code) {
    // A broken UTF-8 sequence is skipped like a dash. Upper-casing comes before the look-alike
    // test, so "i" and "l" also become "1" and "o" becomes "0". The caller compares the length in
    // code points, not bytes.
    std::vector<UChar32> cleaned;
    cleaned.reserve(code.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(code.data());
    const auto length = static_cast<int32_t>(code.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) continue;
        c = u_toupper(c);
        if (!u_isalnum(c)) continue;
        if (c == 'I' || c == 'L') c = '1';
        else if (c == 'O') c = '0';
        cleaned.push_back(c);
    }
    return cleaned;
}

int DigitValue(UChar32 c) {
    // The range test must come before the cast: cut down to a char, U+0141 would become 0x41 and
    // pass for "A".
    if (c < 0 || c > 0x7F) return -1;
    const size_t position = Alphabet.find(static_cast<char>(c));
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

}  // namespace

// Rank bits plus 2 for the version and 8 for the checksum, divided by 5 and rounded up: 116 + 10 =
// 126 bits need 26 symbols. Adding 14 is those 10 plus 4 for the rounding.
int Length(int ver) { return IsVersion(ver) ? (RankBits(ver) + 14) / 5 : 0; }

int RankBits(int ver) {
    // Computed on first use; the binomials behind it are the costliest thing in this file.
    static const std::array<int, 2> RankBitsCache = {ComputeRankBits(0), ComputeRankBits(1)};
    return IsVersion(ver) ? RankBitsCache[static_cast<size_t>(ver)] : 0;
}

int SilverStart(int ver) {
    return IsVersion(ver) ? (1 << VersionBits[static_cast<size_t>(ver)]) - SilverSlots[static_cast<size_t>(ver)] : 0;
}

// Text that parses as a number is settled at once, so "1000" is refused in version 0, where
// regular cards end at 999, and fits version 1. "S3" gives 1000 + 3 - 1 = 1002 in version 0 and
// 4002 in version 1. TryParseInt trims, so " 7" is 7, but " S3" fails because its first character
// is not the letter.
int ToValue(std::string_view id, int ver) {
    if (id.empty() || !IsVersion(ver)) return -1;
    const int silverStart = SilverStart(ver);
    int32_t number = 0;
    if (InvariantText::TryParseInt(id, number)) return number > 0 && number < silverStart ? number : -1;
    if ((id.front() == 'S' || id.front() == 's') && InvariantText::TryParseInt(id.substr(1), number))
        return number > 0 && number <= SilverSlots[static_cast<size_t>(ver)] ? silverStart + number - 1 : -1;
    return -1;
}

// The inverse of ToValue, always in the shortest spelling: "007" goes in as 7 and comes back as
// "7".
std::string FromValue(int v, int ver) {
    if (!IsVersion(ver) || v <= 0) return {};
    const int silverStart = SilverStart(ver);
    if (v < silverStart) return std::to_string(v);
    if (v < (1 << VersionBits[static_cast<size_t>(ver)])) {
        std::string id = "S";
        id += std::to_string(v - silverStart + 1);
        return id;
    }
    return {};
}

BigInt Binomial(int n, int k) {
    if (k < 0 || n < k) return 0;
    BigInt result = 1;
    // Multiplying before dividing keeps each intermediate result whole. C(5, 2) runs 1 * 4 / 1 =
    // 4, then 4 * 5 / 2 = 10.
    for (int i = 1; i <= k; ++i) {
        result *= n - k + i;
        result /= i;  // exact: a product of i consecutive numbers is divisible by i!
    }
    return result;
}

// Leading zero bytes also change the sum, so Encode and TryDecode must pass the same bitCount, the
// rank bits plus 2. For x = 1 and 8 bits the result is (1 + 31 * 90 + 7) % 256 = 238.
int Checksum(const BigInt& x, int bitCount) {
    const int byteCount = std::max(0, (bitCount + 7) / 8);
    int sum = 90;
    for (int index = byteCount - 1; index >= 0; --index) {
        const int byte = static_cast<int>((x >> (8 * index)) & 0xFF);
        sum = (byte + 31 * sum + 7) % 256;
    }
    return sum;
}

// Fills from the right, five bits a symbol: 33 in length 3 gives "011". A value wider than 5 *
// length bits would lose its high digits, so the length has to come from Length for the same
// version.
std::string ToBase32(BigInt value, int length) {
    if (length <= 0) return {};
    std::string text(static_cast<size_t>(length), Alphabet[0]);
    for (int position = length - 1; position >= 0 && value > 0; --position) {
        text[static_cast<size_t>(position)] = Alphabet[static_cast<size_t>(static_cast<int>(value & 31))];
        value >>= 5;
    }
    return text;
}

std::string Encode(std::span<const std::string> cardIds) {
    EncodeError ignored;
    return Encode(cardIds, ignored);
}

std::string Encode(std::span<const std::string> cardIds, EncodeError& error) {
    error = EncodeError::None;
    if (cardIds.size() != static_cast<size_t>(CardCount)) {
        error = EncodeError::WrongCount;
        return {};
    }
    int version = -1;
    std::vector<int> values;
    // The lowest version that takes the whole deck wins, so a single card beyond version 0, such
    // as "S25", moves all 16 to the longer code.
    for (int ver = 0; ver < VersionCount && version < 0; ++ver) {
        values.clear();
        for (const std::string& id : cardIds) {
            const int value = ToValue(id, ver);
            if (value < 0) break;
            values.push_back(value);
        }
        if (values.size() == cardIds.size()) version = ver;
    }
    if (version < 0) {
        error = EncodeError::IdFitsNoVersion;
        return {};
    }
    // The rank is defined on ascending values; sorting also makes the code independent of the
    // order of the cards.
    std::sort(values.begin(), values.end());
    // Compares values, not texts, so "7" and "007" count as the same card.
    if (std::adjacent_find(values.begin(), values.end()) != values.end()) {
        error = EncodeError::RepeatedCard;
        return {};
    }

    BigInt rank = 0;
    // Sums C(c1, 1) + C(c2, 2) + … + C(c16, 16) over the ascending values, which gives each set of
    // different values its own number. Cards 1 to 16 contribute 1 each, so their rank is 16; with
    // 17 in place of 16 it is 15 + C(17, 16) = 32.
    for (int m = 1; m <= CardCount; ++m) rank += Binomial(values[static_cast<size_t>(m - 1)], m);
    const int rankBits = RankBits(version);
    // From the top: version, rank, then 8 checksum bits. The checksum covers the version as well
    // as the rank.
    const BigInt framed = (BigInt(version) << rankBits) | rank;
    const BigInt whole = (framed << 8) | Checksum(framed, rankBits + 2);
    return ToBase32(whole, Length(version));
}

bool TryDecode(std::string_view code, std::vector<std::string>& cardIds) {
    DecodeError ignored;
    return TryDecode(code, cardIds, ignored);
}

// The result is cleared before the code is read, so `code` must not view a string inside
// `cardIds`. Ids are gathered in a local list and moved over only at the end, which keeps the
// output empty on every failure.
bool TryDecode(std::string_view code, std::vector<std::string>& cardIds, DecodeError& error) {
    cardIds.clear();
    auto fail = [&](DecodeError why) {
        error = why;
        return false;
    };
    if (InvariantText::IsBlank(code)) return fail(DecodeError::Blank);

    const std::vector<UChar32> cleaned = Clean(code);
    int version = -1;
    // The length alone picks the version, which works only as long as no two versions share a
    // length.
    for (int ver = 0; ver < VersionCount; ++ver)
        if (Length(ver) == static_cast<int>(cleaned.size())) version = ver;
    if (version < 0) return fail(DecodeError::WrongLength);

    BigInt whole = 0;
    for (UChar32 c : cleaned) {
        const int digit = DigitValue(c);
        if (digit < 0) return fail(DecodeError::UnknownSymbol);
        whole = (whole << 5) | digit;
    }

    const int checksum = static_cast<int>(whole & 0xFF);
    const BigInt framed = whole >> 8;
    const int rankBits = RankBits(version);
    // Whatever lies above the rank is compared, including the unused padding bits of the first
    // symbol, so a code with one of those set fails here too.
    if ((framed >> rankBits) != version) return fail(DecodeError::WrongVersion);
    if (checksum != Checksum(framed, rankBits + 2)) return fail(DecodeError::WrongChecksum);

    // The version field is known to be right by now, so the rank is what lies below it.
    BigInt rank = framed - (BigInt(version) << rankBits);
    const int valueCount = 1 << VersionBits[static_cast<size_t>(version)];
    // The rank field can hold numbers that no card set produces; without this test the search
    // below would turn them into a wrong deck.
    if (rank >= Binomial(valueCount, CardCount)) return fail(DecodeError::RankOutOfRange);

    std::vector<std::string> ids;
    ids.reserve(CardCount);
    // Undoes the sum greedily from the largest value down. Rank 16 gives 16 for m = 16, since
    // C(17, 16) = 17 is too big, leaves 15, then gives 15, and so on down to 1. What remains after
    // each step is less than C(low, m - 1), so the values strictly fall and no card repeats.
    for (int m = CardCount; m >= 1; --m) {
        // The largest c with C(c, m) <= rank; C(m - 1, m) is 0, so the low end always qualifies.
        int low = m - 1;
        int high = valueCount - 1;
        while (low < high) {
            // Rounded up, because `low = t` would never advance with a midpoint equal to low when
            // the two ends are neighbours.
            const int t = (low + high + 1) / 2;
            if (Binomial(t, m) <= rank) low = t;
            else high = t - 1;
        }
        rank -= Binomial(low, m);
        std::string id = FromValue(low, version);
        // Only the last step, m = 1, can reach value 0, which belongs to no card.
        if (id.empty()) return fail(DecodeError::ZeroValue);
        ids.push_back(std::move(id));
    }
    std::reverse(ids.begin(), ids.end());
    cardIds = std::move(ids);
    error = DecodeError::None;
    return true;
}

}  // namespace Tavolin::Data::DeckCode
