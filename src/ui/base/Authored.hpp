// Development builds check that a layout filled in every authored field its component cannot do
// without. Left empty, such a field fails silently behind the component's null checks (a button
// that does nothing, a label that never changes); instead the run stops at once and names the
// object and the field. A component whose fields are all required has a CheckAuthored() listing
// them, which its layout calls once the fields are set. Release builds check nothing.
#pragma once

#include <string_view>

namespace Tavolin::Engine {
class Component;
}

namespace Tavolin::UI {

// Logs "[Authored] <object path>: <name> is not set" and stops the run unless `set`.
void RequireAuthoredSet(const Engine::Component* owner, bool set, std::string_view name);

// The same for a field: a pointer, a weak reference or a template, empty when it reads false.
template <class Field>
void RequireAuthored(const Engine::Component* owner, const Field& field, std::string_view name) {
    RequireAuthoredSet(owner, static_cast<bool>(field), name);
}

}  // namespace Tavolin::UI
