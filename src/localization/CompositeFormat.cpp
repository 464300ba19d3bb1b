#include "localization/CompositeFormat.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

// --- Index ---
//   Culture symbols
//   Numbers as decimal digits (exact, shortest or 15 significant) and rounding
//   Standard specifiers (D E F G N P R X)
//   Custom patterns (0 # . , % ‰ ; quotes, backslash)
//   Composite items and alignment

namespace Tavolin::CompositeFormat {
namespace {

// --- Culture symbols ---

struct Symbols {
    std::string_view group;
    std::string_view decimal;
    std::string_view percentSuffix;  // after the number in the P specifier
};

// Russian groups with a no-break space (U+00A0) and writes "50,00 %" with one before the sign too.
constexpr Symbols InvariantSymbols{",", ".", "%"};
constexpr Symbols RussianSymbols{"\xC2\xA0", ",", "\xC2\xA0%"};
constexpr std::string_view PermilleSign = "\xE2\x80\xB0";  // U+2030
constexpr std::string_view InfinitySign = "\xE2\x88\x9E";  // U+221E

// "∞" or "-∞". Built by appending: g++ 12 at -O2 misreads `"-" + std::string` as an overflow.
std::string SignedInfinity(double value) {
    std::string text(value < 0 ? "-" : "");
    text.append(InfinitySign);
    return text;
}

const Symbols& SymbolsOf(NumberCulture culture) {
    return culture == NumberCulture::Russian ? RussianSymbols : InvariantSymbols;
}

// The same limits .NET has: a bigger index or width is a malformed item.
constexpr int IndexLimit = 1'000'000;
constexpr int WidthLimit = 1'000'000;
// Precisions beyond this are refused rather than producing megabytes of zeros.
constexpr int PrecisionLimit = 100;

// --- Numbers as decimal digits ---

struct Number {
    std::string digits;  // significant digits, no leading or trailing zeros; empty for zero
    int scale = 0;       // the value is 0.<digits> × 10^scale
    bool negative = false;
};

void TrimZeros(Number& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) n.scale = 0;
}

Number FromInteger(int64_t value) {
    Number n;
    n.negative = value < 0;
    uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    if (magnitude != 0) {
        n.digits = std::to_string(magnitude);
        n.scale = int(n.digits.size());
        TrimZeros(n);
    }
    return n;
}

enum class Digits { Exact, Shortest, Fifteen };

// A finite double's digits. Exact is every digit of the binary value, so rounding afterwards is
// true half-away-from-zero rounding (2.5 → 3, 1.005 → 1.00 because it is 1.00499…).
Number FromDouble(double value, Digits mode) {
    Number n;
    n.negative = std::signbit(value);
    if (value == 0) return n;
    char buffer[1024];
    double magnitude = std::fabs(value);
    std::to_chars_result written{};
    switch (mode) {
        case Digits::Exact:  // no double has more than 767 significant digits
            written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 766);
            break;
        case Digits::Shortest:
            written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
            break;
        case Digits::Fifteen:
            written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
            break;
    }
    // "d[.ddd]e±XX"
    std::string_view text(buffer, size_t(written.ptr - buffer));
    size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') n.digits += text[i];
    size_t expStart = e + 1;
    bool expNegative = text[expStart] == '-';
    if (text[expStart] == '-' || text[expStart] == '+') ++expStart;
    int exponent = 0;
    std::from_chars(text.data() + expStart, text.data() + text.size(), exponent);
    n.scale = (expNegative ? -exponent : exponent) + 1;
    TrimZeros(n);
    return n;
}

// Keeps the first `count` significant digits, rounding half away from zero.
void Round(Number& n, int count) {
    if (count < 0) {
        n.digits.clear();
        TrimZeros(n);
        return;
    }
    if (size_t(count) >= n.digits.size()) return;
    bool up = n.digits[size_t(count)] >= '5';
    n.digits.resize(size_t(count));
    if (up) {
        int i = count - 1;
        while (i >= 0 && n.digits[size_t(i)] == '9') n.digits[size_t(i--)] = '0';
        if (i < 0) {
            n.digits.insert(n.digits.begin(), '1');
            ++n.scale;
        } else {
            ++n.digits[size_t(i)];
        }
    }
    TrimZeros(n);
}

char DigitAt(const Number& n, int index) {
    return index >= 0 && size_t(index) < n.digits.size() ? n.digits[size_t(index)] : '0';
}

// A value that rounds to zero is written without a sign: "-0" means nothing to a player.
void AppendSign(std::string& out, const Number& n) {
    if (n.negative && !n.digits.empty()) out += '-';
}

void AppendInteger(std::string& out, const Number& n, std::string_view group) {
    if (n.scale <= 0) {
        out += '0';
        return;
    }
    for (int i = 0; i < n.scale; ++i) {
        if (!group.empty() && i > 0 && (n.scale - i) % 3 == 0) out += group;
        out += DigitAt(n, i);
    }
}

void AppendFraction(std::string& out, const Number& n, int count, std::string_view decimal) {
    if (count <= 0) return;
    out += decimal;
    for (int k = 0; k < count; ++k) out += DigitAt(n, n.scale + k);
}

// Fixed notation for small exponents, else d.dddE+XX, with no trailing zeros.
std::string General(Number n, int precision, char exponentLetter, const Symbols& sym) {
    std::string out;
    AppendSign(out, n);
    int exponent = n.digits.empty() ? 0 : n.scale - 1;
    int count = int(n.digits.size());
    if (exponent >= -4 && exponent < precision) {
        AppendInteger(out, n, {});
        if (count > n.scale) {
            out += sym.decimal;
            for (int k = n.scale; k < count; ++k) out += DigitAt(n, k);
        }
        return out;
    }
    out += DigitAt(n, 0);
    if (count > 1) {
        out += sym.decimal;
        out.append(n.digits, 1);
    }
    out += exponentLetter;
    out += exponent < 0 ? '-' : '+';
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2) out += '0';
    out += digits;
    return out;
}

// --- Standard specifiers ---

struct Standard {
    char letter = 0;     // as written; the case picks the case of E and X output
    int precision = -1;  // -1 when not written
};

// A letter and up to nine digits is a standard specifier, anything else a custom pattern.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0])) || format.size() > 10)
        return std::nullopt;
    Standard s{format[0], -1};
    if (format.size() > 1) {
        s.precision = 0;
        for (char c : format.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            s.precision = s.precision * 10 + (c - '0');
        }
    }
    return s;
}

std::optional<std::string> FormatStandard(const FormatArg& arg, Standard spec, const Symbols& sym) {
    const bool integer = std::holds_alternative<int64_t>(arg);
    const char letter = char(std::toupper(static_cast<unsigned char>(spec.letter)));
    if (spec.precision > PrecisionLimit) return std::nullopt;
    if (!integer) {
        if (letter == 'D' || letter == 'X') return std::nullopt;
        double value = std::get<double>(arg);
        if (std::string_view("EFGNPR").find(letter) == std::string_view::npos) return std::nullopt;
        if (std::isnan(value)) return std::string("NaN");
        if (std::isinf(value)) return SignedInfinity(value);
    }
    auto number = [&](Digits mode) {
        return integer ? FromInteger(std::get<int64_t>(arg)) : FromDouble(std::get<double>(arg), mode);
    };
    std::string out;
    switch (letter) {
        case 'D': {
            Number n = number(Digits::Exact);
            AppendSign(out, n);
            std::string digits;
            AppendInteger(digits, n, {});
            if (int(digits.size()) < spec.precision) out.append(size_t(spec.precision) - digits.size(), '0');
            out += digits;
            return out;
        }
        case 'X': {
            static constexpr char lower[] = "0123456789abcdef", upper[] = "0123456789ABCDEF";
            const char* alphabet = spec.letter == 'x' ? lower : upper;
            uint64_t bits = uint64_t(std::get<int64_t>(arg));
            std::string digits;
            do digits.insert(digits.begin(), alphabet[bits & 0xF]);
            while (bits >>= 4);
            if (int(digits.size()) < spec.precision) out.append(size_t(spec.precision) - digits.size(), '0');
            out += digits;
            return out;
        }
        case 'F':
        case 'N':
        case 'P': {
            Number n = number(Digits::Exact);
            if (letter == 'P' && !n.digits.empty()) n.scale += 2;
            int decimals = spec.precision < 0 ? 2 : spec.precision;
            Round(n, n.scale + decimals);
            AppendSign(out, n);
            AppendInteger(out, n, letter == 'F' ? std::string_view{} : sym.group);
            AppendFraction(out, n, decimals, sym.decimal);
            if (letter == 'P') out += sym.percentSuffix;
            return out;
        }
        case 'E': {
            Number n = number(Digits::Exact);
            int decimals = spec.precision < 0 ? 6 : spec.precision;
            Round(n, decimals + 1);
            AppendSign(out, n);
            out += DigitAt(n, 0);
            if (decimals > 0) {
                out += sym.decimal;
                for (int k = 1; k <= decimals; ++k) out += DigitAt(n, k);
            }
            int exponent = n.digits.empty() ? 0 : n.scale - 1;
            out += spec.letter == 'e' ? 'e' : 'E';
            out += exponent < 0 ? '-' : '+';
            std::string digits = std::to_string(std::abs(exponent));
            if (digits.size() < 3) out.append(3 - digits.size(), '0');
            out += digits;
            return out;
        }
        case 'G':
        case 'R': {
            char e = spec.letter == 'g' ? 'e' : 'E';
            if (letter == 'G' && spec.precision > 0) {
                Number n = number(Digits::Exact);
                Round(n, spec.precision);
                return General(n, spec.precision, e, sym);
            }
            // No precision: an integer in full, a real number in its shortest round-trip form,
            // switching to an exponent from 1E+15 on as doubles do.
            return integer ? General(number(Digits::Exact), 20, e, sym) : General(number(Digits::Shortest), 15, e, sym);
        }
        default: return std::nullopt;
    }
}

// --- Custom patterns ---

// Calls visit(index, length, isLiteral) for each piece of a section: quoted and escaped text
// comes as literal pieces (without the quotes), everything else one byte at a time.
// False when a quote is not closed or a backslash ends the section.
template <class Visit>
bool ScanSection(std::string_view section, Visit visit) {
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\'' || c == '"') {
            size_t close = section.find(c, i + 1);
            if (close == std::string_view::npos) return false;
            if (close > i + 1) visit(i + 1, close - i - 1, true);
            i = close;
        } else if (c == '\\') {
            if (i + 1 >= section.size()) return false;
            size_t length = 1;  // the whole code point after the backslash
            while (i + 1 + length < section.size() && (static_cast<unsigned char>(section[i + 1 + length]) & 0xC0) == 0x80)
                ++length;
            visit(i + 1, length, true);
            i += length;
        } else {
            visit(i, 1, false);
        }
    }
    return true;
}

std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// What the first pass learns about a section.
struct Pattern {
    int integerPlaceholders = 0;
    int firstIntegerZero = -1;  // index among the integer placeholders; -1 for none
    int fractionPlaceholders = 0;
    bool hasPoint = false;
    bool grouping = false;  // a comma between integer placeholders
    int scalingCommas = 0;  // commas right before the point (or the end): each divides by 1000
    int percents = 0;
    int permilles = 0;
    bool exponent = false;
};

std::optional<Pattern> Analyse(std::string_view section) {
    Pattern p;
    int pendingCommas = 0;
    bool ok = ScanSection(section, [&](size_t i, size_t, bool literal) {
        if (literal) return;
        char c = section[i];
        if (c == '0' || c == '#') {
            if (p.hasPoint) {
                ++p.fractionPlaceholders;
            } else {
                if (c == '0' && p.firstIntegerZero < 0) p.firstIntegerZero = p.integerPlaceholders;
                ++p.integerPlaceholders;
                if (pendingCommas > 0) p.grouping = true;
                pendingCommas = 0;
            }
        } else if (c == '.' && !p.hasPoint) {
            p.hasPoint = true;
            p.scalingCommas = pendingCommas;
            pendingCommas = 0;
        } else if (c == ',' && !p.hasPoint && p.integerPlaceholders > 0) {
            ++pendingCommas;
        } else if (c == '%') {
            ++p.percents;
        } else if (section.substr(i, PermilleSign.size()) == PermilleSign) {
            ++p.permilles;
        } else if ((c == 'E' || c == 'e') && i + 1 < section.size()) {
            size_t next = i + 1;
            if (section[next] == '+' || section[next] == '-') ++next;
            if (next < section.size() && section[next] == '0') p.exponent = true;
        }
    });
    if (!ok) return std::nullopt;
    if (!p.hasPoint) p.scalingCommas = pendingCommas;
    return p;
}

std::optional<std::string> WriteSection(std::string_view section, const Pattern& p, const Number& n, bool withSign,
                                        const Symbols& sym) {
    std::string out;
    if (withSign) AppendSign(out, n);

    // The integer digits, padded with zeros as far as the leftmost '0' placeholder asks.
    std::string integer;
    for (int i = 0; i < n.scale; ++i) integer += DigitAt(n, i);
    int forced = p.firstIntegerZero < 0 ? 0 : p.integerPlaceholders - p.firstIntegerZero;
    if (int(integer.size()) < forced) integer.insert(0, size_t(forced) - integer.size(), '0');
    const int length = int(integer.size());
    const int offset = p.integerPlaceholders - length;  // placeholder index of the first digit

    std::string fraction;
    for (int k = 0; k < p.fractionPlaceholders; ++k) fraction += DigitAt(n, n.scale + k);
    int significantFraction = int(fraction.find_last_not_of('0') + 1);  // npos + 1 == 0

    auto emitDigit = [&](int k) {
        out += integer[size_t(k)];
        int remaining = length - 1 - k;
        if (p.grouping && remaining > 0 && remaining % 3 == 0) out += sym.group;
    };
    bool integerDone = false;
    auto emitAllInteger = [&] {  // a pattern without integer placeholders still shows them
        if (integerDone) return;
        integerDone = true;
        if (p.integerPlaceholders == 0 && p.fractionPlaceholders > 0)
            for (int k = 0; k < length; ++k) emitDigit(k);
    };

    int integerIndex = 0, fractionIndex = 0;
    bool inFraction = false;
    std::string pendingPoint;  // the point is written only when a fraction digit follows
    ScanSection(section, [&](size_t i, size_t count, bool literal) {
        if (literal) {
            out.append(section.substr(i, count));
            return;
        }
        char c = section[i];
        if ((c == '0' || c == '#') && !inFraction) {
            int digit = integerIndex - offset;
            if (integerIndex == 0)
                for (int k = 0; k <= digit && k < length; ++k) emitDigit(k);
            else if (digit >= 0)
                emitDigit(digit);
            ++integerIndex;
            if (integerIndex == p.integerPlaceholders) integerDone = true;
        } else if (c == '0' || c == '#') {
            int k = fractionIndex++;
            if (c == '0' || k < significantFraction) {
                out += pendingPoint;
                pendingPoint.clear();
                out += fraction[size_t(k)];
            }
        } else if (c == '.' && !inFraction) {
            emitAllInteger();
            inFraction = true;
            pendingPoint = sym.decimal;
        } else if (c == '.' || c == ',') {
            // a second point and commas are never written
        } else if (c == '%') {
            out += '%';
        } else {
            out += c;
        }
    });
    emitAllInteger();
    return out;
}

std::optional<std::string> FormatCustom(const FormatArg& arg, std::string_view format, const Symbols& sym) {
    Number original;
    if (auto* i = std::get_if<int64_t>(&arg)) {
        original = FromInteger(*i);
    } else {
        double value = std::get<double>(arg);
        if (std::isnan(value)) return std::string("NaN");
        if (std::isinf(value)) return SignedInfinity(value);
        original = FromDouble(value, Digits::Fifteen);  // custom patterns see 15 digits, as in .NET
    }
    std::vector<std::string_view> sections = SplitSections(format);
    auto has = [&](size_t index) { return index < sections.size() && !sections[index].empty(); };

    size_t chosen = 0;
    if (original.negative && !original.digits.empty() && has(1)) chosen = 1;
    else if (original.digits.empty() && has(2)) chosen = 2;

    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string_view section = sections[chosen];
        std::optional<Pattern> pattern = Analyse(section);
        if (!pattern || pattern->exponent) return std::nullopt;
        Number n = original;
        if (!n.digits.empty()) n.scale += 2 * pattern->percents + 3 * pattern->permilles - 3 * pattern->scalingCommas;
        Round(n, n.scale + pattern->fractionPlaceholders);
        // A value that rounds to nothing takes the zero section when there is one.
        if (n.digits.empty() && chosen != 2 && has(2)) {
            chosen = 2;
            continue;
        }
        return WriteSection(section, *pattern, n, chosen == 0, sym);
    }
    return std::nullopt;
}

}  // namespace

// --- Composite items and alignment ---

size_t CodePointCount(std::string_view utf8) {
    size_t count = 0;
    for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::optional<std::string> FormatValue(const FormatArg& arg, std::string_view format, NumberCulture culture) {
    if (auto* text = std::get_if<std::string>(&arg)) return *text;
    const Symbols& sym = SymbolsOf(culture);
    if (format.empty()) {
        if (auto* i = std::get_if<int64_t>(&arg)) return std::to_string(*i);
        return FormatStandard(arg, Standard{'G', -1}, sym);
    }
    if (auto standard = ParseStandard(format)) return FormatStandard(arg, *standard, sym);
    return FormatCustom(arg, format, sym);
}

std::optional<std::string> Compose(std::string_view text, const std::vector<FormatArg>& args, NumberCulture culture) {
    std::string out;
    out.reserve(text.size() + 16);
    const size_t end = text.size();
    auto isDigit = [&](size_t at) { return at < end && text[at] >= '0' && text[at] <= '9'; };
    auto skipSpaces = [&](size_t& at) {
        while (at < end && text[at] == ' ') ++at;
    };
    auto readNumber = [&](size_t& at, int limit) -> std::optional<int> {
        if (!isDigit(at)) return std::nullopt;
        int value = 0;
        while (isDigit(at)) {
            value = value * 10 + (text[at++] - '0');
            if (value >= limit) return std::nullopt;
        }
        return value;
    };

    size_t pos = 0;
    while (pos < end) {
        char c = text[pos];
        if (c == '}') {
            if (pos + 1 < end && text[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 < end && text[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }

        // {index[,alignment][:format]}
        ++pos;
        std::optional<int> index = readNumber(pos, IndexLimit);
        if (!index) return std::nullopt;
        skipSpaces(pos);
        int width = 0;
        bool leftAlign = false;
        if (pos < end && text[pos] == ',') {
            ++pos;
            skipSpaces(pos);
            if (pos < end && text[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            std::optional<int> w = readNumber(pos, WidthLimit);
            if (!w) return std::nullopt;
            width = *w;
            skipSpaces(pos);
        }
        std::string_view format;
        if (pos < end && text[pos] == ':') {
            size_t start = ++pos;
            while (pos < end && text[pos] != '}') {
                if (text[pos] == '{') return std::nullopt;
                ++pos;
            }
            format = text.substr(start, pos - start);
        }
        if (pos >= end || text[pos] != '}') return std::nullopt;
        ++pos;
        if (size_t(*index) >= args.size()) return std::nullopt;

        std::optional<std::string> value = FormatValue(args[size_t(*index)], format, culture);
        if (!value) return std::nullopt;
        size_t length = CodePointCount(*value);
        size_t padding = size_t(width) > length ? size_t(width) - length : 0;
        if (!leftAlign) out.append(padding, ' ');
        out += *value;
        if (leftAlign) out.append(padding, ' ');
    }
    return out;
}

}  // namespace Tavolin::CompositeFormat
