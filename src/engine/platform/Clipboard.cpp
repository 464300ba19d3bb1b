// Clipboard over SDL when a video subsystem is running, else in memory.
#include "engine/platform/Clipboard.hpp"

#include <SDL.h>

#include "engine/platform/Application.hpp"
#include "engine/platform/Log.hpp"

namespace Tavolin::Engine {

namespace {
bool UseSystemClipboard() { return !Application::IsHeadless() && SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

std::string Clipboard::GetText() {
    if (!UseSystemClipboard()) return _memoryText;
    if (!SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();  // "" on failure, never null in SDL 2.0.x, but be safe
    if (!text) return {};
    std::string result(text);
    SDL_free(text);
    return result;
}

bool Clipboard::SetText(std::string_view text) {
    if (!UseSystemClipboard()) {
        _memoryText = std::string(text);
        return true;
    }
    std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0) {
        Log::Warning(std::string("[Clipboard] Could not copy text: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Tavolin::Engine
