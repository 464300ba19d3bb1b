// The boot screen: makes sure the services exist, shows progress while the main scene loads in
// the background, and switches to it after a minimum display time.
#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

namespace Tavolin::Engine {
class Image;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::Boot {

class BootController final : public Engine::Behaviour {
public:
    // Each widget may be left empty; the boot then simply skips it.
    Engine::Image* progressFill = nullptr;  // its fill amount shows the progress
    Engine::Text* progressLabel = nullptr;  // the progress in per cent
    Engine::Text* versionLabel = nullptr;
    std::string mainSceneName = "Main";
    // Seconds of real time the boot screen stays at least, from the start of the boot.
    float minimumDuration = 2;

    // Shows a progress value between 0 and 1.
    void SetProgress(float value);
    // The whole per cent nearest to value × 100; a tie goes to the even one (12.5 → 12, 13.5 → 14).
    static int Percent(float value);

protected:
    void Start() override;

private:
    Engine::Routine Boot();
};

}  // namespace Tavolin::Boot
