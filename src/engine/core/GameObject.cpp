/*
 * Keeps a tree of objects in which a parent owns its children and a scene owns its roots, while
 * _parent and _scene are plain back pointers. Create, SetParent and DontDestroyOnLoad first link
 * the object into its new list and then call RefreshActivation, which lets ApplyActivation carry a
 * changed state down the tree with Awake, OnEnable and OnDisable. Those callbacks may change the
 * tree themselves, so the walk rechecks its state as it goes.
 */
#include "engine/core/GameObject.hpp"

#include <algorithm>

#include "engine/core/RectTransform.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Log.hpp"

namespace Tavolin::Engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto transform = std::make_unique<RectTransform>();
    _transform = transform.get();
    transform->_gameObject = this;
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components may look at their children while going away; children go last.
    _components.clear();
    _children.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* raw = owned.get();
    if (parent) {
        raw->_parent = parent;
        raw->_scene = parent->_scene;
        parent->_children.push_back(std::move(owned));
    } else {
        Scene* scene = SceneManager::CreationScene();
        raw->_scene = scene;
        scene->_roots.push_back(std::move(owned));
    }
    raw->RefreshActivation();
    return raw;
}

// --- Activation ---

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivation();
}

// A root takes its scene's loaded state in place of a parent's, so it stays inactive while that
// scene is not loaded. An object with _activeSelf true under an inactive parent gets want = false.
void GameObject::RefreshActivation() {
    bool parentActive = _parent ? _parent->_activeInHierarchy : (_scene && _scene->IsLoaded());
    bool want = _activeSelf && parentActive;
    if (want != _activeInHierarchy) ApplyActivation(want);
}

void GameObject::ApplyActivation(bool active) {
    _activeInHierarchy = active;
    std::weak_ptr<char> alive = _lifeToken;
    // Components by index: an Awake may add components, which then wake up by themselves.
    for (size_t i = 0; i < _components.size(); ++i) {
        if (_activeInHierarchy != active) return;  // a callback flipped us back
        Component* c = _components[i].get();
        if (!c->IsBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c);
        if (active) {
            if (!b->_awoken) {
                b->_awoken = true;
                b->Awake();
            }
            // Awake may have called SetEnabled: switched off, OnEnable is skipped; switched off
            // and on again, SetEnabled has already run it and _enabledCalled prevents a second
            // call.
            if (b->_enabled && !b->_enabledCalled && _activeInHierarchy) {
                b->_enabledCalled = true;
                b->OnEnable();
            }
        } else {
            if (b->_enabledCalled) {
                b->_enabledCalled = false;
                b->OnDisable();
            }
            // Runs for disabled behaviours too. The routines are ended, not paused, so
            // reactivation does not bring them back.
            b->StopAllRoutines();
        }
        if (alive.expired()) return;
    }
    // A snapshot, because callbacks below may add, move or destroy children. Expired tokens reveal
    // the destroyed ones, and a child moved elsewhere is skipped since SetParent has already
    // refreshed it.
    std::vector<GameObject*> children = Children();
    std::vector<std::weak_ptr<char>> tokens;
    tokens.reserve(children.size());
    for (GameObject* c : children) tokens.push_back(c->_lifeToken);
    for (size_t i = 0; i < children.size(); ++i) {
        if (tokens[i].expired() || _activeInHierarchy != active) continue;
        GameObject* c = children[i];
        if (c->_parent != this) continue;
        bool want = c->_activeSelf && active;
        if (want != c->_activeInHierarchy) c->ApplyActivation(want);
    }
}

// --- Hierarchy ---

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

// Finds the list through _parent or _scene, so it must run before either changes. The object must
// be in that list, and the caller must store the returned pointer, or the whole subtree is
// destroyed.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& list = Siblings();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& c : _children) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent) return;
    // IsChildOf counts the object itself, so this also refuses to make it its own parent. A cycle
    // would leave the subtree with no owner outside itself.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("[GameObject] Нельзя сделать объект \"" + Name() + "\" потомком самого себя");
        return;
    }
    std::unique_ptr<GameObject> owned = DetachFromOwner();
    _parent = parent;
    if (parent) {
        SetSceneRecursive(parent->_scene);
        parent->_children.push_back(std::move(owned));
    } else {
        _scene->_roots.push_back(std::move(owned));
    }
    _transform->MarkDirty();
    RefreshActivation();
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(_children.size());
    for (auto& c : _children) out.push_back(c.get());
    return out;
}

int GameObject::SiblingIndex() const {
    auto& list = Siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The index is the final position: moving A to 2 in A, B, C, D leaves B, C, D after the erase, and
// inserting at 2 gives B, C, A, D.
void GameObject::SetSiblingIndex(int index) {
    auto& list = Siblings();
    int from = SiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (o == ancestor) return true;
    return false;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (auto& c : _children)
        if (c->Name() == name) return c.get();
    return nullptr;
}

// Empty parts are skipped, so "/Panel//Ok" resolves like "Panel/Ok" and an empty path gives this
// object. There is no backtracking: with two children named Panel, just the first is searched for
// Ok.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (at && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) at = at->FindChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
    for (auto& c : _children) {
        if (c->Name() == name) return c.get();
        if (auto* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindByPath(std::string_view path) {
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    scenes.push_back(SceneManager::PersistentScene());
    for (Scene* s : scenes)
        if (GameObject* o = s->Find(path)) return o;
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path = Name();
    for (const GameObject* o = _parent; o; o = o->_parent) path = o->Name() + "/" + path;
    return path;
}

// Called on a child, this moves the whole tree it belongs to, starting from the root.
void GameObject::DontDestroyOnLoad() {
    GameObject* root = this;
    while (root->_parent) root = root->_parent;
    Scene* kept = SceneManager::PersistentScene();
    if (root->_scene == kept) return;
    std::unique_ptr<GameObject> owned = root->DetachFromOwner();
    root->SetSceneRecursive(kept);
    kept->_roots.push_back(std::move(owned));
    root->RefreshActivation();
}

// --- Components ---

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    // Stored before Awake runs, so Awake can already find it through GetComponent. On an inactive
    // object a behaviour waits for ApplyActivation to wake it.
    _components.push_back(std::move(component));
    if (!c->IsBehaviour() || !_activeInHierarchy) return;
    auto* b = static_cast<Behaviour*>(c);
    b->_awoken = true;
    b->Awake();
    if (b->_enabled && !b->_enabledCalled && _activeInHierarchy) {
        b->_enabledCalled = true;
        b->OnEnable();
    }
}

}  // namespace Tavolin::Engine
