// Toast messages; for now every scene is without a toast widget, so they are logged.
#include "ui/menu/Toast.hpp"

#include "engine/platform/Log.hpp"

namespace Tavolin::UI {

void Toast::Show(const std::string& message) { Engine::Log::Info("[Toast] " + message); }

}  // namespace Tavolin::UI
