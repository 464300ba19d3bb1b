#include "boot/BootController.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "audio/AudioManager.hpp"
#include "data/GameConfig.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Application.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"

namespace Tavolin::Boot {

using namespace Engine;
using Services::GameServices;

namespace {
// While activation is held back the load reports at most this much.
constexpr float HeldLoadProgress = 0.9f;
// Where the loading part of the bar ends: 0.2 + 0.7 × 0.9.
constexpr float LoadedShare = 0.83f;
constexpr double FinalPause = 0.15;
// Of each frame spent waiting, the time given to decoding the authored pictures, so that the
// main scene's first frame finds them ready. A frame at 60 per second has about 16 ms.
constexpr double DecodeShare = 0.004;

// A window draws the pictures; a headless run only decodes what something reads.
void DecodeAhead() {
    if (!Application::IsHeadless()) Texture::DecodeDeferred(DecodeShare);
}
}  // namespace

void BootController::Start() { StartRoutine(Boot()); }

Routine BootController::Boot() {
    Application::SetTargetFrameRate(60);
    const double startTime = Time::RealtimeSinceStartup();
    SetProgress(0);

    GameServices::Initialize();
    // The cause is already in the log; the boot screen stays at 0 per cent.
    if (!GameServices::IsInitialized()) co_return;
    const Data::GameConfig* config = GameServices::Config();
    if (config->audio) Audio::AudioManager::PlayMusic(config->audio->loadingMusic, 0.3f, true);
    if (versionLabel) versionLabel->SetText(config->VersionLabel());
    SetProgress(0.2f);
    co_await NextFrame();

    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(mainSceneName);
    if (!load) co_return;  // an unknown scene, logged by the scene manager
    load->SetAllowSceneActivation(false);
    while (load->Progress() < HeldLoadProgress) {
        SetProgress(0.2f + 0.7f * load->Progress());
        DecodeAhead();
        co_await NextFrame();
    }

    for (;;) {
        const double elapsed = Time::RealtimeSinceStartup() - startTime;
        if (elapsed >= minimumDuration) break;
        const float share = std::clamp(static_cast<float>(elapsed / minimumDuration), 0.f, 1.f);
        SetProgress(std::max(LoadedShare, LoadedShare + (1 - LoadedShare) * share));
        DecodeAhead();
        co_await NextFrame();
    }

    SetProgress(1);
    co_await WaitForSecondsRealtime(FinalPause);
    load->SetAllowSceneActivation(true);
}

void BootController::SetProgress(float value) {
    if (progressFill) progressFill->SetFillAmount(value);
    if (progressLabel) progressLabel->SetText(Loc::Format("boot.loading", Percent(value)));
}

int BootController::Percent(float value) {
    const double scaled = static_cast<double>(value) * 100.0;
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) return static_cast<int>(below) + 1;
    return static_cast<int>(below);
}

}  // namespace Tavolin::Boot
