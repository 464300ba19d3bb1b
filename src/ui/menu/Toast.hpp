// A short message that appears over the screen without blocking touches. Without a toast in the
// scene (headless runs, tests) the message goes to the log as "[Toast] <message>".
#pragma once

#include <string>

namespace Tavolin::UI {

class Toast {
public:
    static void Show(const std::string& message);
};

}  // namespace Tavolin::UI
