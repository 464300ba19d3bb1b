// Scene objects: a name, an active flag, a parent, ordered children and components.
// Every object has a RectTransform (the game is all UI); it is the first component.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.hpp"

namespace Tavolin::Engine {

class Scene;

class GameObject final : public Object {
public:
    // Creates an active object under `parent`, or as a root of the scene being built
    // (the active scene outside scene building) when parent is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    RectTransform* Transform() const { return _transform; }
    Scene* GetScene() const { return _scene; }

    // --- Activation ---
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // --- Hierarchy ---
    GameObject* Parent() const { return _parent; }
    // Moves under a new parent (null: a root of the same scene), as the last child.
    void SetParent(GameObject* parent);
    size_t ChildCount() const { return _children.size(); }
    GameObject* Child(size_t index) const { return _children[index].get(); }
    std::vector<GameObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const GameObject* ancestor) const;
    // Direct child by name.
    GameObject* FindChild(std::string_view name) const;
    // Relative path of child names separated by '/', such as "Panel/Ok".
    GameObject* Find(std::string_view path) const;
    // First object of this name anywhere below (depth first, in child order).
    GameObject* FindDeep(std::string_view name) const;
    // "Root/Child/..." from the current scenes' roots (active scene first, then kept objects).
    static GameObject* FindByPath(std::string_view path);
    // The path from the scene root, as FindByPath takes it.
    std::string Path() const;

    // Keeps this root object alive across scene loads.
    void DontDestroyOnLoad();

    // --- Components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // This object and all below it, depth first; inactive ones only when asked.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& c : _children)
            if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    size_t ComponentCount() const { return _components.size(); }
    Component* ComponentAt(size_t index) const { return _components[index].get(); }

private:
    friend class World;
    friend class Scene;
    friend class SceneManager;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& c : _children) c->CollectInChildren<T>(out, includeInactive);
    }
    // Recomputes active-in-hierarchy below and runs Awake/OnEnable/OnDisable as it changes.
    void RefreshActivation();
    void ApplyActivation(bool active);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachFromOwner();
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;

    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    RectTransform* _transform = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

}  // namespace Tavolin::Engine
