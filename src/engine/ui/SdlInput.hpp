// Feeds SDL's mouse, touch, wheel, text and key events to the current EventSystem, in screen
// pixels with y up. Touches do not also arrive as mouse events.
#pragma once

union SDL_Event;
struct SDL_Window;

namespace Tavolin::Engine {

class SdlInput {
public:
    // Call once after the window exists.
    static void Attach(SDL_Window* window);
    static void Handle(const SDL_Event& event);
};

}  // namespace Tavolin::Engine
