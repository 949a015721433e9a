/*
 * Keeps the slot table that turns handles into objects. Register takes a freed slot or appends
 * one, and Release empties it for reuse, from the destructor if not done earlier.
 */
#include "platform/engine/Object.h"

#include <vector>

namespace engine {
namespace {
std::vector<ObjectSlots::Slot> s_slots(1);
std::vector<uint32_t> s_free;
std::size_t s_live = 0;
std::uint64_t s_made = 0;
}  // namespace

// Set after the table is made: until then every handle reads as null.
ObjectSlots::Slot* ObjectSlots::slots_ = s_slots.data();
uint32_t ObjectSlots::count_ = static_cast<uint32_t>(s_slots.size());

Object::~Object() {
    if (slot_ != 0 && !destroyed_) ObjectSlots::Release(*this);
}

void ObjectSlots::Register(Object& object) {
    uint32_t slot;
    if (!s_free.empty()) {
        slot = s_free.back();
        s_free.pop_back();
    } else {
        slot = static_cast<uint32_t>(s_slots.size());
        s_slots.push_back({});
        // Appending may move the array, so the pointer and count that Lookup reads are refreshed
        // together.
        slots_ = s_slots.data();
        count_ = static_cast<uint32_t>(s_slots.size());
    }
    s_slots[slot].object = &object;
    object.slot_ = slot;
    object.generation_ = s_slots[slot].generation;
    object.destroyed_ = false;
    ++s_live;
    ++s_made;
}

void ObjectSlots::Release(Object& object) {
    object.destroyed_ = true;
    if (object.slot_ == 0) return;
    Slot& s = s_slots[object.slot_];
    if (s.object != &object) return;
    s.object = nullptr;
    // Outdates existing handles: one made for slot 5 at generation 1 no longer matches once the
    // slot is at 2, even when reused.
    ++s.generation;
    s_free.push_back(object.slot_);
    --s_live;
    ++released_;
}

std::size_t ObjectSlots::liveCount() { return s_live; }
std::uint64_t ObjectSlots::madeCount() { return s_made; }

}  // namespace engine
