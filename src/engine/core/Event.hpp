// Multicast events with RAII subscriptions.
// Raising is safe while handlers subscribe or unsubscribe: a handler added during a raise is
// first called by the next raise; a handler removed during a raise is not called after removal.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Tavolin::Engine {

namespace Detail {
// Type-erased link between a subscription and the event it belongs to.
struct EventCore {
    virtual ~EventCore() = default;
    virtual void Remove(uint64_t id) = 0;
};
}  // namespace Detail

// Unsubscribes when reset, reassigned or destroyed. Safe to outlive the event.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::EventCore> core, uint64_t id) : _core(std::move(core)), _id(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& o) noexcept : _core(std::move(o._core)), _id(std::exchange(o._id, 0)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            _core = std::move(o._core);
            _id = std::exchange(o._id, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto core = _core.lock()) core->Remove(_id);
        _core.reset();
        _id = 0;
    }
    bool IsActive() const { return _id != 0 && !_core.expired(); }

private:
    std::weak_ptr<Detail::EventCore> _core;
    uint64_t _id = 0;
};

// Holds any number of subscriptions for one owner; clearing or destroying unsubscribes them all.
class SubscriptionSet {
public:
    SubscriptionSet& operator+=(Subscription s) {
        _items.push_back(std::move(s));
        return *this;
    }
    void Clear() { _items.clear(); }
    bool Empty() const { return _items.empty(); }

private:
    std::vector<Subscription> _items;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // The returned subscription must be kept: dropping it unsubscribes at once.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        uint64_t id = ++_core->nextId;
        _core->slots.push_back(std::make_shared<Slot>(Slot{id, std::move(handler), true}));
        return Subscription(_core, id);
    }

    // Permanent handler for objects that live as long as the event (rarely what you want).
    void SubscribeForever(Handler handler) { _forever.push_back(Subscribe(std::move(handler))); }

    void Raise(Args... args) {
        auto core = _core;  // the event may be destroyed by a handler
        ++core->raising;
        size_t count = core->slots.size();
        for (size_t i = 0; i < count && i < core->slots.size(); ++i) {
            std::shared_ptr<Slot> slot = core->slots[i];
            if (slot->alive) slot->handler(args...);
        }
        if (--core->raising == 0) core->Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    size_t HandlerCount() const {
        size_t n = 0;
        for (auto& s : _core->slots) n += s->alive ? 1 : 0;
        return n;
    }
    void Clear() {
        for (auto& s : _core->slots) s->alive = false;
        _forever.clear();
        if (_core->raising == 0) _core->Compact();
    }

private:
    struct Slot {
        uint64_t id;
        Handler handler;
        bool alive;
    };
    struct Core : Detail::EventCore {
        std::vector<std::shared_ptr<Slot>> slots;
        uint64_t nextId = 0;
        int raising = 0;
        void Remove(uint64_t id) override {
            for (auto& s : slots)
                if (s->id == id) s->alive = false;
            if (raising == 0) Compact();
        }
        void Compact() {
            std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->alive; });
        }
    };
    std::shared_ptr<Core> _core;
    std::vector<Subscription> _forever;
};

}  // namespace Tavolin::Engine
