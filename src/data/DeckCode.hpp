// Deck share codes: the 16 card ids of a deck as one short base-32 text and back. The format is
// fixed (a version, the rank of the card set, a checksum) so that shared codes stay valid forever.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

namespace Tavolin::Data::DeckCode {

using BigInt = boost::multiprecision::cpp_int;

inline constexpr int CardCount = 16;
// Digit values 0 … 31 in this order; no I, L, O or U, so nothing reads as another symbol.
inline constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// Per version: bits of one card value, and how many silver cards the top of that range holds.
inline constexpr std::array<int, 2> VersionBits = {10, 12};
inline constexpr std::array<int, 2> SilverSlots = {24, 96};

// Why a deck could not be encoded or a code not decoded, for tools that explain it.
enum class EncodeError { None, WrongCount, IdFitsNoVersion, RepeatedCard };
enum class DecodeError { None, Blank, WrongLength, UnknownSymbol, WrongVersion, WrongChecksum, RankOutOfRange, ZeroValue };

// The code of a deck of exactly 16 different cards, in any order; "" when it cannot be encoded.
std::string Encode(std::span<const std::string> cardIds);
std::string Encode(std::span<const std::string> cardIds, EncodeError& error);
// Case, blanks, dashes and the look-alikes I, L (for 1) and O (for 0) do not matter. On success
// `cardIds` holds 16 ids in ascending order (regular cards, then silver); on failure it is empty.
bool TryDecode(std::string_view code, std::vector<std::string>& cardIds);
bool TryDecode(std::string_view code, std::vector<std::string>& cardIds, DecodeError& error);

// A version outside 0 … 1 gives 0 for the sizes below.
int Length(int ver);       // characters of a code: 26, 32
int RankBits(int ver);     // bits of the rank field: 116, 148 (computed once per version)
int SilverStart(int ver);  // value of silver card S1: 1000, 4000
// The value of a card id ("7", "007", "S3", "s3") in that version; -1 when it does not fit.
int ToValue(std::string_view id, int ver);
// The id of a value ("7", "S3"); "" for 0 or a value beyond the version.
std::string FromValue(int v, int ver);
// C(n, k); 0 when k < 0 or n < k.
BigInt Binomial(int n, int k);
// 0 … 255 over the low ⌈bitCount / 8⌉ bytes of x, most significant first.
int Checksum(const BigInt& x, int bitCount);
// Exactly `length` symbols of Alphabet, most significant first, padded with "0".
std::string ToBase32(BigInt value, int length);

}  // namespace Tavolin::Data::DeckCode
