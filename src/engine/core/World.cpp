/*
 * Drives the phases of a frame and tears objects down. Update takes a snapshot of the behaviours
 * on active objects and runs Start, Update and routines on it; LateUpdate reuses the same
 * snapshot, and Layout reports changed sizes. The snapshot holds raw pointers, so QueueDestroy
 * postpones destruction until EndFrame, which then also performs a deferred scene load. The phases
 * must run in the order RunFrame gives them.
 */
#include "engine/core/World.hpp"

#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Resources.hpp"

namespace Tavolin::Engine {

namespace {
struct Pending {
    Object* object;
    // Expires with the object, so the flush can skip an entry that is already gone, such as a
    // child whose parent came earlier in the batch.
    std::weak_ptr<char> token;
};
std::vector<Pending> g_destroyQueue;
// Behaviours on active objects at the start of the update phase. Destruction is deferred to
// the end of the frame, so these pointers stay valid for the whole frame.
std::vector<Behaviour*> g_frameBehaviours;

void Walk(GameObject& o, const std::function<void(GameObject&)>& visit) {
    if (!o.ActiveInHierarchy()) return;
    visit(o);
    for (size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), visit);
}
}  // namespace

Event<>& World::LayoutPass() {
    static Event<> e;
    return e;
}

void World::ForEachActiveObject(const std::function<void(GameObject&)>& visit) {
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    scenes.push_back(SceneManager::PersistentScene());
    for (Scene* s : scenes)
        for (GameObject* root : s->RootObjects()) Walk(*root, visit);
}

void World::CollectBehaviours() {
    g_frameBehaviours.clear();
    ForEachActiveObject([](GameObject& o) {
        for (size_t i = 0; i < o.ComponentCount(); ++i) {
            Component* c = o.ComponentAt(i);
            if (c->IsBehaviour()) g_frameBehaviours.push_back(static_cast<Behaviour*>(c));
        }
    });
}

void World::BeginFrame(double realDelta) {
    _inFrame = true;
    Time::BeginFrame(realDelta);
    Resources::DeliverCompletions();
    SceneManager::ProcessAsyncLoads();
}

void World::Update() {
    CollectBehaviours();
    // Start runs for everything new before any Update of the frame.
    for (Behaviour* b : g_frameBehaviours) {
        // A behaviour that is disabled now is tried again in later frames. One created during this
        // phase is not in the snapshot and has to wait for the next frame.
        if (!b->_started && b->IsActiveAndEnabled()) {
            b->_started = true;
            b->Start();
        }
    }
    for (Behaviour* b : g_frameBehaviours)
        if (b->_started && b->IsActiveAndEnabled()) b->Update();
    // This test asks only for an active object, so a disabled behaviour still reaches
    // ResumeRoutines.
    for (Behaviour* b : g_frameBehaviours)
        if (b->GetGameObject()->ActiveInHierarchy()) b->ResumeRoutines();
}

void World::LateUpdate() {
    for (Behaviour* b : g_frameBehaviours)
        if (b->_started && b->IsActiveAndEnabled()) b->LateUpdate();
}

void World::Layout() {
    LayoutPass().Raise();
    // Tell components whose rect changed size; a handler may resize others, which the next
    // frame reports.
    std::vector<GameObject*> changed;
    ForEachActiveObject([&](GameObject& o) {
        RectTransform* t = o.Transform();
        Vec2 size = t->Size();
        if (size != t->_reportedSize) {
            // A negative width marks a size that was never reported; the first layout records it
            // without notifying anyone.
            bool first = t->_reportedSize.x < 0;
            t->_reportedSize = size;
            if (!first) changed.push_back(&o);
        }
    });
    for (GameObject* o : changed)
        for (size_t i = 0; i < o->ComponentCount(); ++i) o->ComponentAt(i)->OnRectTransformDimensionsChange();
}

void World::EndFrame() {
    FlushDestroyQueue();
    SceneManager::ProcessDeferredLoads();
    // The scene switch may queue objects too, because _inFrame is still true. This second flush
    // destroys them before the frame ends.
    FlushDestroyQueue();
    g_frameBehaviours.clear();
    _inFrame = false;
}

void World::RunFrame(double realDelta) {
    BeginFrame(realDelta);
    Update();
    LateUpdate();
    Layout();
    EndFrame();
}

void World::QueueDestroy(Object* object) {
    // The flag makes a second request for the same object do nothing.
    if (!object || object->_destroying) return;
    object->_destroying = true;
    if (!_inFrame) {
        DestroyNow(object);
        return;
    }
    g_destroyQueue.push_back({object, object->_lifeToken});
}

void World::FlushDestroyQueue() {
    // Destroying may queue more (OnDestroy destroying others); those go in the same flush.
    while (!g_destroyQueue.empty()) {
        auto batch = std::move(g_destroyQueue);
        g_destroyQueue.clear();
        for (auto& p : batch)
            if (!p.token.expired()) DestroyNow(p.object);
    }
}

namespace {
// Only stops the routines of the whole subtree, so none is left running when DestroyNow makes the
// OnDestroy calls.
void CallOnDestroy(GameObject& o) {
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (c->IsBehaviour()) {
            auto* b = static_cast<Behaviour*>(c);
            b->StopAllRoutines();
        }
    }
    for (GameObject* child : o.Children()) CallOnDestroy(*child);
}
}  // namespace

void World::DestroyNow(Object* object) {
    object->_destroying = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // The callbacks below may destroy this very object. The token is tested after the
        // OnDisable and the OnDestroy calls, before go is touched again.
        std::weak_ptr<char> token = go->_lifeToken;
        // OnDisable for the subtree first, as if it were deactivated.
        if (go->ActiveInHierarchy()) go->ApplyActivation(false);
        if (token.expired()) return;
        CallOnDestroy(*go);
        std::vector<GameObject*> order;
        std::function<void(GameObject&)> collect = [&](GameObject& o) {
            order.push_back(&o);
            for (GameObject* c : o.Children()) collect(*c);
        };
        collect(*go);
        // Parents come before their children in order, and this call frees nothing until the loop
        // is over.
        for (GameObject* o : order)
            for (size_t i = 0; i < o->ComponentCount(); ++i) {
                Component* c = o->ComponentAt(i);
                if (c->IsBehaviour()) {
                    auto* b = static_cast<Behaviour*>(c);
                    if (b->_awoken) {
                        // Cleared before the call, so OnDestroy runs once even if it leads back
                        // here. A behaviour that never awoke gets no OnDestroy.
                        b->_awoken = false;
                        b->OnDestroy();
                    }
                }
            }
        if (token.expired()) return;
        go->DetachFromOwner().reset();
        return;
    }
    auto* component = static_cast<Component*>(object);
    GameObject* owner = component->GetGameObject();
    if (!owner || component == owner->Transform()) {
        component->_destroying = false;  // the transform goes only with its object
        return;
    }
    if (component->IsBehaviour()) {
        auto* b = static_cast<Behaviour*>(component);
        if (b->_enabledCalled) {
            b->_enabledCalled = false;
            b->OnDisable();
        }
        b->StopAllRoutines();
        if (b->_awoken) {
            b->_awoken = false;
            b->OnDestroy();
        }
    }
    auto& list = owner->_components;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == component) {
            // Moved out before the erase, so the component's destructor runs when the list no
            // longer contains it.
            std::unique_ptr<Component> doomed = std::move(*it);
            list.erase(it);
            break;
        }
}

void World::Reset() {
    g_destroyQueue.clear();
    g_frameBehaviours.clear();
    // Cleared before the scenes go, so whatever their callbacks destroy is destroyed at once and
    // not left in a queue. Scene registrations survive this reset.
    _inFrame = false;
    SceneManager::Reset(true);
    Time::Reset();
}

}  // namespace Tavolin::Engine
