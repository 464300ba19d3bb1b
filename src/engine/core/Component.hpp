// Components live on a GameObject. Behaviour adds the life cycle, the enabled flag and routines.
//
// Life cycle of a Behaviour, in the order the engine calls it:
//   Awake        once, when its object is first active in the hierarchy (at once for an active
//                object; objects created inactive or inside a scene that is still being built
//                wait, so builders can set the authored fields first)
//   OnEnable     each time it becomes enabled and active in the hierarchy
//   Start        once, before its first Update
//   Update       every frame while enabled and active; routines are resumed after all Updates
//   LateUpdate   every frame after all updates and routines
//   OnDisable    each time it stops being enabled and active (also before destruction)
//   OnDestroy    once, when destroyed, if it was awoken
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

namespace Tavolin::Engine {

class GameObject;
class RectTransform;

class Component : public Object {
public:
    GameObject* GetGameObject() const { return _gameObject; }
    RectTransform* Transform() const;
    template <class T>
    T* GetComponent() const;

    bool IsBehaviour() const { return _isBehaviour; }

    // What the per-frame UI walks look for, known without a dynamic_cast per component.
    enum Role : uint8_t { RoleNone = 0, RoleGraphic = 1, RoleCanvasGroup = 2, RoleRectMask = 4 };
    uint8_t Roles() const { return _roles; }

protected:
    Component() : Object("") {}
    void AddRole(Role role) { _roles = static_cast<uint8_t>(_roles | role); }
    // Called when the size of this object's rect changed during the frame's layout pass.
    virtual void OnRectTransformDimensionsChange() {}

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    GameObject* _gameObject = nullptr;
    bool _isBehaviour = false;
    uint8_t _roles = RoleNone;
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awoken and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Runs the routine at once up to its first wait, then once per frame. Fails (empty handle,
    // logged) when the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;
    size_t RunningRoutineCount() const;

protected:
    Behaviour() { _isBehaviour = true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    void ResumeRoutines();
    void Compact();

    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _resuming = false;
    std::vector<std::unique_ptr<RoutineRunner>> _routines;
};

}  // namespace Tavolin::Engine
