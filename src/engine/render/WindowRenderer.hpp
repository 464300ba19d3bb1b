// The game's window and the renderer that draws into it (accelerated with vsync, software if not).
// The input layer reads events for Window(); drawing sizes follow OutputSize(), which tracks resizes.
#pragma once

#include "engine/render/SdlRenderer.hpp"

#include <memory>
#include <string>

struct SDL_Window;

namespace Tavolin::Engine {

class WindowRenderer final : public SdlRenderer {
public:
    // Opens a resizable, high-DPI aware window of `width` x `height` points; null when no window
    // can be opened (the reason is logged). Starts SDL's video subsystem if nobody has. Without
    // vsync, presenting does not wait for the display (for measuring a frame's own cost).
    static std::unique_ptr<WindowRenderer> Create(const std::string& title, int width, int height, bool vsync = true);
    ~WindowRenderer() override;

    SDL_Window* Window() const { return _window; }
    // False when SDL had to fall back to its software renderer.
    bool IsAccelerated() const { return _accelerated; }
    // SDL's name for the back end ("opengl", "software", ...), for logs and diagnostics.
    const std::string& BackendName() const { return _backendName; }

    // Drawable pixels, which on high-DPI screens exceed the window's size in points.
    PixelSize OutputSize() const override;
    RendererKind Kind() const override { return RendererKind::Window; }

private:
    WindowRenderer() = default;

    SDL_Window* _window = nullptr;
    bool _accelerated = false;
    bool _ownsVideo = false;
    std::string _backendName;
};

}  // namespace Tavolin::Engine
