// The system clipboard (deck codes are copied and pasted as text). Without a window (headless
// runs, tests) it is an in-memory text, so the same code paths work everywhere.
#pragma once

#include <string>
#include <string_view>

namespace Tavolin::Engine {

class Clipboard {
public:
    // Empty when the clipboard holds no text or cannot be read.
    static std::string GetText();
    // False when the system refused the text.
    static bool SetText(std::string_view text);

private:
    static inline std::string _memoryText;
};

}  // namespace Tavolin::Engine
