/*
 * Translates SDL events into calls on the current EventSystem. Mouse and touch positions are both
 * brought to screen pixels with y up, and a pointer id tells them apart. Attach supplies the
 * window whose size mouse positions are scaled by, so it belongs before the first Handle.
 */
#include "engine/ui/SdlInput.hpp"

#include <SDL.h>

#include "engine/core/RectTransform.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Tavolin::Engine {

namespace {
SDL_Window* g_window = nullptr;

// Window points (y down) to screen pixels (y up); they differ on high-DPI displays.
Vec2 FromWindowPoint(float x, float y) {
    // Starting at 1 and clamping to 1 keeps the divisions valid without a window or with an empty
    // one. In a window 800 points wide on a 1600 pixel screen, x 100 becomes 200.
    int ww = 1, wh = 1;
    if (g_window) SDL_GetWindowSize(g_window, &ww, &wh);
    float sx = float(Screen::Width()) / float(std::max(1, ww));
    float sy = float(Screen::Height()) / float(std::max(1, wh));
    return {x * sx, float(Screen::Height()) - y * sy};
}

// SDL gives touches as fractions of the window with y down, so the window size is not needed:
// (0.5, 0.25) on 1000 x 2000 is (500, 1500).
Vec2 FromTouch(float nx, float ny) { return {nx * float(Screen::Width()), (1 - ny) * float(Screen::Height())}; }

// The key counts only when the result is true: the letter cases set it even without Ctrl or
// Command, then return false.
bool TranslateKey(const SDL_KeyboardEvent& k, Key& key) {
    bool ctrl = (k.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    switch (k.keysym.sym) {
        case SDLK_BACKSPACE: key = Key::Backspace; return true;
        case SDLK_DELETE: key = Key::Delete; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_UP: key = Key::Up; return true;
        case SDLK_DOWN: key = Key::Down; return true;
        case SDLK_HOME: key = Key::Home; return true;
        case SDLK_END: key = Key::End; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: key = Key::Enter; return true;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: key = Key::Escape; return true;
        case SDLK_TAB: key = Key::Tab; return true;
        case SDLK_v: key = Key::Paste; return ctrl;
        case SDLK_c: key = Key::Copy; return ctrl;
        case SDLK_x: key = Key::Cut; return ctrl;
        case SDLK_a: key = Key::SelectAll; return ctrl;
        default: return false;
    }
}
}  // namespace

void SdlInput::Attach(SDL_Window* window) {
    g_window = window;
    // SDL can otherwise mimic mouse events from touches and the reverse, and one press would
    // arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void SdlInput::Handle(const SDL_Event& e) {
    // Without a current event system input is dropped; none is created here.
    EventSystem* es = EventSystem::Current();
    if (!es) return;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                es->PointerDown(-1, FromWindowPoint(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                es->PointerUp(-1, FromWindowPoint(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) es->PointerMove(-1, FromWindowPoint(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            // The cursor position is asked for separately, in window points like the other mouse
            // events.
            SDL_GetMouseState(&mx, &my);
            // SDL marks reversed wheel directions as flipped; the sign turns them back.
            float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            es->Scroll(FromWindowPoint(float(mx), float(my)), {e.wheel.preciseX * dir, e.wheel.preciseY * dir});
            break;
        }
        // The mask keeps the id within 31 bits and so non-negative, which means a finger never
        // shares the mouse's -1.
        case SDL_FINGERDOWN: es->PointerDown(int(e.tfinger.fingerId & 0x7fffffff), FromTouch(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERMOTION: es->PointerMove(int(e.tfinger.fingerId & 0x7fffffff), FromTouch(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERUP: es->PointerUp(int(e.tfinger.fingerId & 0x7fffffff), FromTouch(e.tfinger.x, e.tfinger.y)); break;
        case SDL_TEXTINPUT: es->TextInput(e.text.text); break;
        case SDL_KEYDOWN: {
            Key key;
            // Repeats from a held key pass too, so holding backspace sends it again and again.
            if (TranslateKey(e.key, key)) es->KeyDown(key);
            break;
        }
        default: break;
    }
}

}  // namespace Tavolin::Engine
