// The toast: fade in 0.15 s, stay, fade out 0.3 s, all on real time.
#include "ui/base/Toast.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "localization/Loc.hpp"
#include "services/GameServices.hpp"
#include "ui/base/Authored.hpp"

namespace Tavolin::UI {

using namespace Engine;

// Shows one message at a time through a single fade routine on the live toast. Callers come in by
// the static Show, and failed saves by a subscription held only while the toast is enabled; both
// reach ShowInternal, which restarts the routine. Hide and the end of Run clear _routine, which is
// what IsShowing reads.
void Toast::Awake() {
    _instance = this;
    if (group) {
        group->alpha = 0;
        group->blocksRaycasts = false;
        group->interactable = false;
    }
    // A message said in the language just left would stay on screen in it; it goes at once.
    _languageChanged = Loc::LanguageChanged().Subscribe([this] { Hide(); });
}

void Toast::OnEnable() {
    _saveFailed = Services::GameServices::SaveFailed().Subscribe([this](Services::SaveFailure& failure) {
        // The failure comes by reference, so the told flag set below stays on it, and a failure
        // already marked is not shown again.
        if (failure.told) return;
        ShowInternal(failure.message);
        failure.told = true;
    });
}

void Toast::OnDisable() { _saveFailed.Reset(); }

void Toast::Hide() {
    StopRoutine(_routine);
    _routine = {};
    if (group) group->alpha = 0;
}

void Toast::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void Toast::Show(const std::string& message) {
    Toast* toast = _instance.Get();
    // A toast that exists but is inactive or disabled also sends its message to the log.
    if (!toast || !toast->IsActiveAndEnabled()) {
        Log::Info("[Toast] " + message);
        return;
    }
    toast->ShowInternal(message);
}

void Toast::ShowInternal(const std::string& message) {
    if (label) label->text = message;
    GetGameObject()->SetAsLastSibling();
    // Without this stop the old run would go on writing the alpha alongside the new one.
    StopRoutine(_routine);
    _routine = StartRoutine(Run());
}

Routine Toast::Run() {
    for (float t = 0; t < FadeInSeconds; t += Time::UnscaledDeltaTime()) {
        if (group) group->alpha = t / FadeInSeconds;
        co_await NextFrame();
    }
    if (group) group->alpha = 1;
    // With the default duration a message lasts about 0.15 + 1.8 + 0.3 = 2.25 seconds.
    co_await WaitForSecondsRealtime(duration);
    for (float t = 0; t < FadeOutSeconds; t += Time::UnscaledDeltaTime()) {
        if (group) group->alpha = 1 - t / FadeOutSeconds;
        co_await NextFrame();
    }
    if (group) group->alpha = 0;
    _routine = {};
}

void Toast::CheckAuthored() const {
    RequireAuthored(this, group, "group");
    RequireAuthored(this, label, "label");
}

}  // namespace Tavolin::UI
