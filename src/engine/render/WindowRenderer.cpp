// Opening the window and choosing its renderer.
// The accelerated renderer is always tried first: even a GPU-less machine's GL path beats SDL's software one.
#include "engine/render/WindowRenderer.hpp"

#include "engine/platform/Log.hpp"

#include <SDL2/SDL.h>

namespace Tavolin::Engine {

// The half-built result owns what has been opened so far, so each early return lets the destructor
// undo just that much.
std::unique_ptr<WindowRenderer> WindowRenderer::Create(const std::string& title, int width, int height, bool vsync) {
    std::unique_ptr<WindowRenderer> result(new WindowRenderer());
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("[Render] No video: ") + SDL_GetError());
            return nullptr;
        }
        // Set only when this call started video. Otherwise the destructor leaves the subsystem to
        // whoever did.
        result->_ownsVideo = true;
    }
    result->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!result->_window) {
        Log::Error(std::string("[Render] No window: ") + SDL_GetError());
        return nullptr;  // the destructor gives the video subsystem back
    }
    const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // Index -1 lets SDL pick the first driver that supports the requested flags.
    SDL_Renderer* native = SDL_CreateRenderer(result->_window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    // Must be read before the fallback below refills native, or a software renderer would count as
    // accelerated.
    result->_accelerated = native != nullptr;
    if (!native) {
        Log::Warning(std::string("[Render] No accelerated renderer (") + SDL_GetError() + "); using software");
        native = SDL_CreateRenderer(result->_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!native) {
        Log::Error(std::string("[Render] No renderer at all: ") + SDL_GetError());
        return nullptr;
    }
    // Zeroed first, so a failed query leaves a null name and no flags, logged as "unknown" and "no
    // vsync". The log reads vsync from here because the software attempt does not ask for it.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(native, &info);
    result->_backendName = info.name ? info.name : "unknown";
    // Has to come before OutputSize(), which asks SDL for the size only once Native() is set.
    result->Attach(native);
    const PixelSize size = result->OutputSize();
    Log::Info("[Render] Window " + std::to_string(width) + "x" + std::to_string(height) + ", renderer '" +
              result->_backendName + "' (" + (result->_accelerated ? "accelerated" : "software") +
              ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ", no vsync") + "), " +
              std::to_string(size.w) + "x" + std::to_string(size.h) + " pixels");
    return result;
}

WindowRenderer::~WindowRenderer() {
    Detach();  // before the window it draws into
    if (_window) SDL_DestroyWindow(_window);
    // Last, since the window belongs to the video subsystem.
    if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize WindowRenderer::OutputSize() const {
    PixelSize size;
    if (Native()) SDL_GetRendererOutputSize(Native(), &size.w, &size.h);
    return size;
}

}  // namespace Tavolin::Engine
