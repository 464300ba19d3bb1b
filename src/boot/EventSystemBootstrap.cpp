#include "boot/EventSystemBootstrap.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Tavolin::Boot {

using namespace Engine;

namespace {
// An event system anywhere in the live scenes, enabled or not: a disabled one is the scene's
// own choice and gets no rival.
bool AnyEventSystemExists() {
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    scenes.push_back(SceneManager::PersistentScene());
    for (Scene* scene : scenes)
        for (GameObject* root : scene->RootObjects())
            if (root->GetComponentInChildren<EventSystem>()) return true;
    return false;
}
}  // namespace

void EventSystemBootstrap::Init() {
    Ensure();
    // Assigning drops any earlier subscription, so a second Init never doubles the handler.
    _sceneLoaded = SceneManager::SceneLoaded().Subscribe(&EventSystemBootstrap::OnSceneLoaded);
}

void EventSystemBootstrap::Shutdown() { _sceneLoaded.Reset(); }

void EventSystemBootstrap::OnSceneLoaded(Scene&, LoadSceneMode) { Ensure(); }

void EventSystemBootstrap::Ensure() {
    if (EventSystem::Current() || AnyEventSystemExists()) return;
    // The engine has a single input path, so the event system is all an input module would be.
    GameObject* object = GameObject::Create("EventSystem");
    object->DontDestroyOnLoad();
    object->AddComponent<EventSystem>();
}

}  // namespace Tavolin::Boot
