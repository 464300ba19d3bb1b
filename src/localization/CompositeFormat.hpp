// Composite formatting as .NET's String.Format does it: "{index[,alignment][:format]}" items,
// "{{" and "}}" for literal braces, numbers written in a given culture.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/Loc.hpp"

namespace Tavolin::CompositeFormat {

// The composed text, or nullopt when `text` is not a valid composite format for `args`
// (an unbalanced brace, a malformed item, an index beyond the arguments, a format specifier
// the argument does not understand).
std::optional<std::string> Compose(std::string_view text, const std::vector<FormatArg>& args, NumberCulture culture);

// One argument under a format specifier (the part after ':' in an item; empty for none).
// Numbers take the standard specifiers D, E, F, G, N, P, R, X (integers only for D and X),
// with an optional precision, or a custom pattern of 0 # . , % ‰ ; quotes and backslashes.
// Texts ignore the specifier. nullopt for a specifier that does not apply.
std::optional<std::string> FormatValue(const FormatArg& arg, std::string_view format, NumberCulture culture);

// The length of a UTF-8 text in code points, as alignment counts it.
size_t CodePointCount(std::string_view utf8);

}  // namespace Tavolin::CompositeFormat
