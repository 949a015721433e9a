#pragma once
#include <cstddef>
#include <functional>
#include <type_traits>

#include "platform/engine/Object.h"

namespace engine {

// A checked handle to an engine object: it reads as missing (nullptr, false) once the object
// has been destroyed, wherever it is held. Copyable, comparable, hashable.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object && !object->destroyed()) {
            slot_ = ObjectSlots::SlotOf(*object);
            generation_ = ObjectSlots::GenerationOf(*object);
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        static_assert(std::is_base_of_v<Object, T>);
        // The slot holds the object as Object*; a Ref<T> is only ever made from a T*.
        return static_cast<T*>(ObjectSlots::Lookup(slot_, generation_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Two handles are equal when they were made from the same object (slot and generation),
    // alive or not, so a handle used as a key keeps its place after its object dies. A handle
    // to a destroyed object still equals nullptr.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return slot_ == other.slot() && generation_ == other.generation();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* object) const { return get() == object; }
    // Whether this handle was made from `object` and the object is alive: for a non-null
    // object the same answer as `*this == object`, without a read of the slot table.
    bool Refers(const Object* object) const {
        return object && slot_ != 0 && !object->destroyed() && slot_ == ObjectSlots::SlotOf(*object) &&
               generation_ == ObjectSlots::GenerationOf(*object);
    }

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    // (generation, slot) in one number: the same for every handle made from one object.
    uint64_t key() const { return (static_cast<uint64_t>(generation_) << 32) | slot_; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.get()));
}

// Liveness of a raw pointer obtained this frame: false for nullptr or a destroyed object.
inline bool IsAlive(const Object* object) { return object && !object->destroyed(); }

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<uint64_t>{}(ref.key());
    }
};
