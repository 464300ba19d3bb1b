// The frame loop over every live object: input (by the host), Update, routines, LateUpdate,
// layout, drawing (by the host) and, at the end, deferred destruction and scene switches.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.hpp"

namespace Tavolin::Engine {

class Behaviour;
class GameObject;
class Object;

class World {
public:
    // One whole frame without input or drawing (tests, headless runs).
    static void RunFrame(double realDelta);

    // The phases, for hosts that put input and drawing between them.
    static void BeginFrame(double realDelta);  // time, resource completions, async scene loads
    static void Update();                      // Start, Update, then routines
    static void LateUpdate();                  // LateUpdate
    static void Layout();                      // the layout pass, then size-change notifications
    static void EndFrame();                    // deferred destruction, deferred scene loads

    static bool InFrame() { return _inFrame; }

    // Layout controllers hook in here; run after LateUpdate, before size-change notifications.
    static Event<>& LayoutPass();

    // Visits every object active in the hierarchy, scenes in load order, then kept objects.
    static void ForEachActiveObject(const std::function<void(GameObject&)>& visit);

    // Destroys every object and scene, resets time (tests and shutdown).
    static void Reset();

private:
    friend class Object;
    friend class GameObject;
    friend class SceneManager;
    static void QueueDestroy(Object* object);
    static void DestroyNow(Object* object);
    static void FlushDestroyQueue();
    static void CollectBehaviours();

    static inline bool _inFrame = false;
};

}  // namespace Tavolin::Engine
