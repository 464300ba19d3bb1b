// Scenes and scene loading. A scene is registered by name with a builder that creates its
// objects; loading runs the builder, activates the new objects and destroys the old scene's
// objects except those kept across loads.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"

namespace Tavolin::Engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    ~Scene();
    const std::string& Name() const { return _name; }
    int Handle() const { return _handle; }
    // Loaded scenes have been built and their objects activated.
    bool IsLoaded() const { return _loaded; }
    std::vector<GameObject*> RootObjects() const;
    size_t RootCount() const { return _roots.size(); }
    // "Root/Child/..." from this scene's roots.
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class World;
    Scene(std::string name, int handle);

    std::string _name;
    int _handle;
    bool _loaded = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

// What a scene needs: resources to read in the background before it can activate (this is
// what its load progress measures), and the builder that creates its objects on activation.
struct SceneDefinition {
    std::vector<std::string> preload;
    std::function<void(Scene&)> build;
};

// A scene load in progress. Progress climbs to 0.9 while the preloads complete; with
// activation allowed the scene then activates at the start of a frame and progress becomes 1.
// While activation is held back the scene is built ahead, asleep and out of sight, so that the
// switch itself only wakes it.
class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    Event<>& Completed() { return _completed; }

private:
    Event<> _completed;
    friend class SceneManager;
    std::string _sceneName;
    LoadSceneMode _mode = LoadSceneMode::Single;
    size_t _preloadTotal = 0;
    size_t _preloadDone = 0;
    float _progress = 0;
    bool _done = false;
    bool _allowActivation = true;
    std::unique_ptr<Scene> _prepared;  // built while activation is held back
};

class SceneManager {
public:
    static void Register(std::string name, SceneDefinition definition);
    static void Register(std::string name, std::function<void(Scene&)> build);
    static bool IsRegistered(std::string_view name);

    // Inside a frame the switch happens at the end of that frame; outside a frame, at once.
    // Returns false (and logs) for an unknown scene.
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (and logged) for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                           LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* ActiveScene();
    // The scene that holds objects kept across loads.
    static Scene* PersistentScene();
    static std::vector<Scene*> LoadedScenes();
    static Scene* GetSceneByName(std::string_view name);

    // Raised after a scene has been built and its objects activated.
    static Event<Scene&, LoadSceneMode>& SceneLoaded();

    // Frame loop: advances pending async loads (start of frame) and runs deferred loads (end).
    static void ProcessAsyncLoads();
    static void ProcessDeferredLoads();
    // Destroys every scene and forgets registrations (between tests and at shutdown).
    static void Reset(bool keepRegistrations = false);

    // The scene new root objects go to.
    static Scene* CreationScene();

private:
    // Builds the scene without loading it: its objects stay asleep and no frame sees them.
    static void Build(Scene& scene);
    // Loads the scene, built now or, when given, ahead.
    static Scene* Activate(const std::string& name, LoadSceneMode mode, std::unique_ptr<Scene> prepared = nullptr);
    static void DestroyPrepared(AsyncOperation& op);
};

}  // namespace Tavolin::Engine
