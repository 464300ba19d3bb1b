// Culture-independent text folding for rules that must read the same on every device: trimming
// by the Unicode White_Space property and simple per-letter case mapping (no Turkish dotless i).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tavolin::Data::InvariantText {

// The text without leading and trailing Unicode white space (no-break spaces included).
std::string_view Trim(std::string_view text);
// Empty or only white space.
bool IsBlank(std::string_view text);
// One code point at a time by the Unicode simple mappings, so the length in letters never
// changes ("ß" stays "ß"). Bytes that are not valid UTF-8 pass through unchanged.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// ToLower onto the end of `out`, for loops that fold many texts into one buffer.
void AppendLower(std::string_view text, std::string& out);
// A decimal whole number: white space around it, an optional "+" or "-", ASCII digits only and
// within 32 bits. False (value untouched) for anything else, an empty text included.
bool TryParseInt(std::string_view text, int32_t& value);

}  // namespace Tavolin::Data::InvariantText
