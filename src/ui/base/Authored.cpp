/*
 * Turns an unset authored field into a fatal log entry naming the object's path and the field, in
 * development builds only.
 */
#include "ui/base/Authored.hpp"

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/Log.hpp"

#ifndef TAVOLIN_DEVELOPMENT_BUILD
#define TAVOLIN_DEVELOPMENT_BUILD 0
#endif

namespace Tavolin::UI {

void RequireAuthoredSet(const Engine::Component* owner, bool set, std::string_view name) {
#if TAVOLIN_DEVELOPMENT_BUILD
    if (set) return;
    // A null owner or one without an object still gets a message, with a placeholder for the path.
    const Engine::GameObject* object = owner ? owner->GetGameObject() : nullptr;
    Engine::Log::Fatal("[Authored] " + (object ? object->Path() : std::string("(no object)")) + ": " + std::string(name) +
                       " is not set");
#else
    (void)owner;
    (void)set;
    (void)name;
#endif
}

}  // namespace Tavolin::UI
