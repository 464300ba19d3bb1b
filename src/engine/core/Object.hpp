// Base of everything that lives in a scene (objects and their components), and WeakRef,
// the non-owning reference that reads as null once its target has been destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Tavolin::Engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    uint64_t InstanceId() const { return _instanceId; }
    // True from the Destroy call on, although the object stays usable until the end of the frame.
    bool IsDestroying() const { return _destroying; }

    // Destroys an object or component at the end of the current frame (at once outside a frame).
    // Destroying an object destroys its children and components; calling it twice is harmless.
    static void Destroy(Object* object);

protected:
    explicit Object(std::string name);

private:
    template <class T>
    friend class WeakRef;
    friend class World;

    std::string _name;
    uint64_t _instanceId;
    bool _destroying = false;

protected:
    std::shared_ptr<char> _lifeToken = std::make_shared<char>();  // expires with the object
};

// Reads as null after the target is destroyed; never keeps it alive.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target) : _target(target) {
        if (target) _token = static_cast<const Object*>(target)->_lifeToken;
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    WeakRef(const WeakRef<U>& other) : WeakRef(other.Get()) {}

    T* Get() const { return _token.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const WeakRef& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { _target = nullptr; _token.reset(); }

private:
    T* _target = nullptr;
    std::weak_ptr<char> _token;
};

}  // namespace Tavolin::Engine
