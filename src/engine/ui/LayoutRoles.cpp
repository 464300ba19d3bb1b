// The per-type cache behind LayoutRoles. Within one most-derived type every base subobject sits
// at a fixed offset from the object's address, so the offset dynamic_cast finds for the first
// component of a type holds for every later one: one lookup by type, one addition.
#include "engine/ui/LayoutRoles.hpp"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.hpp"
#include "engine/ui/LayoutController.hpp"
#include "engine/ui/LayoutElementComponent.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace Tavolin::Engine {

namespace {

constexpr ptrdiff_t None = PTRDIFF_MIN;

struct Offsets {
    ptrdiff_t element = None;
    ptrdiff_t layoutElement = None;
    ptrdiff_t controller = None;
    ptrdiff_t group = None;
};

ptrdiff_t OffsetOf(const Component* c, const void* base) {
    return base ? static_cast<const char*>(base) - reinterpret_cast<const char*>(c) : None;
}

const Offsets& OffsetsFor(const Component* c) {
    // Layout runs on the main thread only. Keyed by the type_info's address: a type seen through
    // two type_info objects just gets two equal entries. A small direct-mapped table in front
    // of the map answers the common case (the same few types over and over) without hashing.
    struct Slot {
        const std::type_info* type = nullptr;
        const Offsets* offsets = nullptr;
    };
    static std::unordered_map<const std::type_info*, Offsets> cache;
    static Slot recent[64];
    const std::type_info* type = &typeid(*c);
    Slot& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) & 63];
    if (slot.type == type) return *slot.offsets;
    auto it = cache.find(type);
    if (it != cache.end()) {
        slot = {type, &it->second};
        return it->second;
    }
    auto* mutableC = const_cast<Component*>(c);
    Offsets o;
    o.element = OffsetOf(c, dynamic_cast<const ILayoutElement*>(c));
    o.layoutElement = OffsetOf(c, dynamic_cast<LayoutElement*>(mutableC));
    o.controller = OffsetOf(c, dynamic_cast<LayoutController*>(mutableC));
    o.group = OffsetOf(c, dynamic_cast<LayoutGroup*>(mutableC));
    const Offsets& stored = cache.emplace(type, o).first->second;  // map nodes never move
    slot = {type, &stored};
    return stored;
}

template <class T, class C>
T* At(C* c, ptrdiff_t offset) {
    if (!c || offset == None) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<C>, const char, char>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(c) + offset);
}

}  // namespace

const ILayoutElement* LayoutRoles::AsElement(const Component* c) {
    return c ? At<const ILayoutElement>(c, OffsetsFor(c).element) : nullptr;
}

LayoutElement* LayoutRoles::AsLayoutElement(Component* c) {
    return c ? At<LayoutElement>(c, OffsetsFor(c).layoutElement) : nullptr;
}

LayoutController* LayoutRoles::AsController(Component* c) {
    return c ? At<LayoutController>(c, OffsetsFor(c).controller) : nullptr;
}

LayoutGroup* LayoutRoles::AsGroup(Component* c) { return c ? At<LayoutGroup>(c, OffsetsFor(c).group) : nullptr; }

}  // namespace Tavolin::Engine
