// A short message that fades in over the screen, stays a moment and fades out, without
// blocking touches. A new toast replaces the one on screen at once. Without a toast in the
// scene (headless tools, tests) the message goes to the log as "[Toast] <message>". While on
// screen it tells the player of the registry's failed saves.
#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

namespace Tavolin::Engine {
class CanvasGroup;
class Text;
}  // namespace Tavolin::Engine

namespace Tavolin::UI {

class Toast final : public Engine::Behaviour {
public:
    static constexpr float FadeInSeconds = 0.15f;
    static constexpr float FadeOutSeconds = 0.3f;

    // --- Authored ---
    Engine::CanvasGroup* group = nullptr;  // carries the toast's alpha; required
    Engine::Text* label = nullptr;
    float duration = 1.8f;  // seconds fully shown

    // Stops a development build whose layout left one of the fields above empty.
    void CheckAuthored() const;

    static void Show(const std::string& message);
    static Toast* Instance() { return _instance.Get(); }
    bool IsShowing() const { return static_cast<bool>(_routine); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowInternal(const std::string& message);
    void Hide();
    Engine::Routine Run();

    static inline Engine::WeakRef<Toast> _instance;
    Engine::RoutineHandle _routine;
    Engine::Subscription _languageChanged;
    Engine::Subscription _saveFailed;
};

}  // namespace Tavolin::UI
