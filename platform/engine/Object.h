#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class World;

// Base of every engine-owned object (scene objects and components). The engine owns each
// one; everything else reaches it through a Ref<T>, which reads as missing once the object
// is destroyed.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    virtual void SetName(std::string_view name) { name_ = name; }
    // Unique over the run: a slot reused by a later object comes with a new generation.
    uint64_t instanceId() const { return (static_cast<uint64_t>(generation_) << 32) | slot_; }

    // Whether the object has been destroyed (or is being destroyed) by the engine.
    bool destroyed() const { return destroyed_; }

private:
    friend class ObjectSlots;
    friend class World;
    std::string name_;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool destroyed_ = false;
};

// The slot table behind Ref<T>: one slot per live object, with a generation that changes when
// the object dies, so a stale handle is detected by one comparison. Slot 0 is never used.
class ObjectSlots {
public:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

    static void Register(Object& object);
    // The object reads as missing from now on; its slot is reused later.
    static void Release(Object& object);

    // Always inlined: it is on the path of every handle read, and large translation units
    // (the type registrations, where tree tasks' steps are compiled) otherwise call it.
    // Slot 0 holds no object, so a null handle needs no test of its own.
    [[gnu::always_inline]] static Object* Lookup(uint32_t slot, uint32_t generation) {
        if (slot >= count_) return nullptr;
        const Slot& s = slots_[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    static uint32_t SlotOf(const Object& object) { return object.slot_; }
    static uint32_t GenerationOf(const Object& object) { return object.generation_; }
    static std::size_t liveCount();
    // The objects registered so far: rises with every object made, never falls.
    static std::uint64_t madeCount();
    // The objects released so far: while it stays, every handle reads the object it read
    // before, so a cache of what handles led to holds until it moves.
    static std::uint64_t releasedCount() { return released_; }

private:
    static Slot* slots_;
    static uint32_t count_;
    static inline std::uint64_t released_ = 0;
};

}  // namespace engine
