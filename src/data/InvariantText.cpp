// Trimming and case mapping over UTF-8 with ICU's character properties. ASCII, which is most of
// what the rules read (tags, codes, English titles), takes a path without any ICU call.
#include "data/InvariantText.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace Tavolin::Data::InvariantText {

namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsAsciiSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The code point starting at `i` (advanced past it), or a negative value for a broken sequence.
UChar32 NextCodePoint(std::string_view text, int32_t& i) {
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, static_cast<int32_t>(text.size()), c);
    return c;
}

// Appends to `result` without clearing it, which AppendLower relies on. Each code point maps to
// exactly one other, so "ß" stays "ß" in upper case, though the byte length may still change; the
// reserve is only an estimate.
template <class AsciiMap, class CodePointMap>
void MapCase(std::string_view text, std::string& result, AsciiMap asciiMap, CodePointMap codePointMap) {
    result.reserve(result.size() + text.size());
    int32_t i = 0;
    const auto length = static_cast<int32_t>(text.size());
    while (i < length) {
        const auto byte = static_cast<unsigned char>(text[static_cast<size_t>(i)]);
        // In UTF-8 a byte below 0x80 is always a whole character, so it can be mapped without
        // decoding.
        if (byte < 0x80) {
            result.push_back(asciiMap(static_cast<char>(byte)));
            ++i;
            continue;
        }
        const int32_t start = i;
        const UChar32 c = NextCodePoint(text, i);
        if (c < 0) {
            // Broken bytes are copied as they are, so text that is not valid UTF-8 loses nothing.
            result.append(text.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
            continue;
        }
        uint8_t buffer[U8_MAX_LENGTH];
        int32_t written = 0;
        U8_APPEND_UNSAFE(buffer, written, codePointMap(c));
        result.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(written));
    }
}

// Plain range tests, since the C library's tolower and toupper follow the current locale.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
UChar32 Lower(UChar32 c) { return u_tolower(c); }
UChar32 Upper(UChar32 c) { return u_toupper(c); }

}  // namespace

// Returns a view into the caller's text, so that text must outlive the result. For blank input the
// first loop runs to the end, the second does not start, and the result is empty.
std::string_view Trim(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t start = 0;
    while (start < length) {
        if (bytes[start] < 0x80) {
            if (!IsAsciiSpace(bytes[start])) break;
            ++start;
            continue;
        }
        int32_t next = start;
        const UChar32 c = NextCodePoint(text, next);
        // A broken sequence counts as content and ends the trimming.
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        start = next;
    }
    int32_t end = length;
    while (end > start) {
        if (bytes[end - 1] < 0x80) {
            if (!IsAsciiSpace(bytes[end - 1])) break;
            --end;
            continue;
        }
        int32_t previous = end;
        UChar32 c = 0;
        // Steps back over one whole code point, with `start` as the limit so that it never reads
        // into the part already trimmed.
        U8_PREV(bytes, start, previous, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        end = previous;
    }
    return text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string ToLower(std::string_view text) {
    std::string result;
    MapCase(text, result, AsciiLower, Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result;
    MapCase(text, result, AsciiUpper, Upper);
    return result;
}

// `text` must not view `out` itself, because growing the string can move its buffer.
void AppendLower(std::string_view text, std::string& out) { MapCase(text, out, AsciiLower, Lower); }

// `value` is written only on success. Blanks around the number are dropped, but one after the sign
// is refused, as is a second sign; "-12" builds the magnitude 1, then 12, and gives -12.
bool TryParseInt(std::string_view text, int32_t& value) {
    std::string_view digits = Trim(text);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return false;
    // Checked after every digit, so a long run of digits cannot overflow; -2147483648 still fits.
    int64_t magnitude = 0;
    for (char c : digits) {
        // ASCII digits only; a digit of another script fails on its first byte.
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
        // The magnitude may reach 2147483648, one more than a positive result can hold, for the
        // sake of the smallest negative number; the test after the loop refuses it without a
        // minus.
        if (magnitude > int64_t{INT32_MAX} + 1) return false;
    }
    if (!negative && magnitude > INT32_MAX) return false;
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}

}  // namespace Tavolin::Data::InvariantText
