// Text input over SDL when a window is up; headless runs and tests only track the state.
#include "engine/ui/TextInputService.hpp"

#include <SDL.h>

#include "engine/platform/Application.hpp"

namespace Tavolin::Engine {

namespace {
bool UseSdl() { return !Application::IsHeadless() && SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void TextInputService::Start() {
    _active = true;
    if (UseSdl()) SDL_StartTextInput();
}

void TextInputService::Stop() {
    _active = false;
    if (UseSdl()) SDL_StopTextInput();
}

}  // namespace Tavolin::Engine
