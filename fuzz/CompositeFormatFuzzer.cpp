// Composite formats as the localization table may hold them ("{0:N2}", "{1,-5}", braces): any
// text composes or is refused without harm, in both cultures, with every kind of argument.
#include <cstddef>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.hpp"
#include "localization/CompositeFormat.hpp"

using namespace Tavolin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the culture and the arguments' values; the rest is the format.
    const std::uint8_t pick = data[0];
    const std::string_view text = Fuzz::Text(data + 1, size - 1);
    const NumberCulture culture = pick & 1 ? NumberCulture::Russian : NumberCulture::Invariant;
    const std::vector<FormatArg> args = {
        FormatArg(static_cast<int64_t>(pick & 2 ? INT64_MIN : 1234567)),
        FormatArg(pick & 4 ? -0.0 : 1234.5678),
        FormatArg(std::string("Ёж")),
        FormatArg(pick & 8 ? 1e308 : 5e-324),
    };
    if (auto composed = CompositeFormat::Compose(text, args, culture)) {
        // Literal text without items comes out as written, braces unescaped.
        if (text.find_first_of("{}") == std::string_view::npos && *composed != text)
            Fuzz::Broken("a text without items composes to itself");
    }
    // The whole input as one item's format specifier, for every kind of argument.
    for (const FormatArg& arg : args) (void)CompositeFormat::FormatValue(arg, text, culture);
    (void)CompositeFormat::CodePointCount(text);
    return 0;
}
