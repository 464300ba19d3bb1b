// Makes sure every loaded scene has a UI event system, so touches reach the UI even in a scene
// built without one. Init runs once per launch, after the first scene has loaded.
#pragma once

#include "engine/core/Event.hpp"
#include "engine/core/Scene.hpp"

namespace Tavolin::Boot {

class EventSystemBootstrap {
public:
    // Ensure now, then after every scene load (subscribed at most once).
    static void Init();
    static void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);
    // Creates an event system, on an object kept across scene loads, when none exists.
    static void Ensure();
    // Stops following scene loads (shutdown, and tests that must leave the engine as they found it).
    static void Shutdown();

private:
    static inline Engine::Subscription _sceneLoaded;
};

}  // namespace Tavolin::Boot
