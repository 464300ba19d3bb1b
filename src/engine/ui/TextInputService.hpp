// Starts and stops the platform's text input while an input field has the keyboard focus.
// On phones starting it brings up the on-screen keyboard; headless it only keeps the flag.
#pragma once

namespace Tavolin::Engine {

class TextInputService {
public:
    static void Start();
    static void Stop();
    // Whether some field asked for text input and has not given it back yet.
    static bool IsActive() { return _active; }

private:
    static inline bool _active = false;
};

}  // namespace Tavolin::Engine
