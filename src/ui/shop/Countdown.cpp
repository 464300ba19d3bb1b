// Countdown captions of the shop's items.
#include "ui/shop/Countdown.hpp"

#include <algorithm>
#include <cstdio>

namespace Tavolin::UI::Countdown {

// Cuts the span to whole seconds, floors it at zero and splits it by division: 3,661,900 ms gives
// 3661 s, printed as 01:01:01.
std::string Format(std::chrono::milliseconds remaining) {
    const long long total = std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(remaining).count());
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

}  // namespace Tavolin::UI::Countdown
