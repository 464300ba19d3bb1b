// The "05:07:09" form of the time left until a free pack or offer comes back: whole hours (as
// many digits as they need, at least two), minutes and seconds.
#pragma once

#include <chrono>
#include <string>

namespace Tavolin::UI::Countdown {

// Seconds are truncated, so the caption never shows a second that has not yet begun; a
// negative span reads as 00:00:00.
std::string Format(std::chrono::milliseconds remaining);

}  // namespace Tavolin::UI::Countdown
