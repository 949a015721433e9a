#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeOf.h"

namespace engine {

struct TypeInfo;

// Per registered type, the live components of that type and of its registered subtypes, in
// the order they were attached: systems iterate these arrays instead of walking the world,
// and a find of a type with none returns at once. A component of an unregistered type is
// counted apart, since its bases are unknown (while any lives, every find walks); transforms
// are not listed.
class ComponentIndex {
public:
    static void Add(Component& component);
    // Called once its handle is about to go (destruction) or from its destructor.
    static void Remove(Component& component);
    // False only when surely no live component of this type (or a subtype) exists.
    static bool MayExist(const TypeInfo* type);
    // Moves on whenever a component (a transform aside) is attached or goes, so that a cache of
    // a component lookup knows when to look again. Never repeats within a process.
    static uint64_t version();
    // The list for a type; it may hold handles that read as missing (at most as many as live ones
    // after Compact).
    static const std::vector<Ref<Component>>& Of(const TypeInfo& type);
    // Drops the handles of destroyed components from each list they have become half of (end of frame).
    static void Compact();
};

// Calls fn(T&) on every live component of type T or a registered subtype, in attach order
// (T and the subtypes are registered with TypeRegistry::Register; components of unregistered types
// are not listed). Components attached meanwhile are not visited, destroyed ones are skipped.
template <class T, class Fn>
void ForEachComponentOfType(Fn&& fn) {
    const TypeInfo* type = TypeOf<T>();
    if (!type) return;
    const std::vector<Ref<Component>>& list = ComponentIndex::Of(*type);
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = list[i].get()) fn(static_cast<T&>(*c));
}

}  // namespace engine
