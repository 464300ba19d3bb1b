// Text touch-ups for the places whose fonts or tone want them: NoYo writes "ё" as "е".
#pragma once

#include <string>
#include <string_view>

namespace Tavolin::UI::TextFix {

// Every "ё" (U+0451) becomes "е" (U+0435) and every "Ё" (U+0401) becomes "Е" (U+0415);
// everything else, including an empty text, stays as it is.
std::string NoYo(std::string_view text);

}  // namespace Tavolin::UI::TextFix
