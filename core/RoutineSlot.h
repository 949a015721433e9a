#pragma once
#include <cstdint>
#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

// A field of a component that holds at most one running routine of that component. Starting
// one stops the one held. The routine carries a Lease among its parameters; the lease empties
// the slot when the routine's frame is destroyed, however the routine ends (it returns, it is
// stopped, its host is deactivated or destroyed, it fails), so a slot never keeps holding a
// routine that no longer runs and "start unless one is running" cannot be blocked for ever.
class RoutineSlot {
public:
    class Lease {
    public:
        Lease(Lease&& other) noexcept
            : slot_(std::exchange(other.slot_, nullptr)), ticket_(other.ticket_) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        ~Lease() {
            if (slot_ && slot_->ticket_ == ticket_) slot_->Empty();
        }

    private:
        friend class RoutineSlot;
        Lease(RoutineSlot& slot, uint64_t ticket) : slot_(&slot), ticket_(ticket) {}
        RoutineSlot* slot_;
        uint64_t ticket_;
    };

    RoutineSlot() = default;
    RoutineSlot(const RoutineSlot&) = delete;
    RoutineSlot& operator=(const RoutineSlot&) = delete;

    // Whether a routine started through this slot is still running.
    bool running() const { return ticket_ != 0; }

    // Stops the routine held; then, when the host's object is active by its own flag, starts
    // make(lease) on the host and holds it. `make` builds the routine, passing the lease on.
    template <class Make>
    void Play(engine::Behaviour& host, Make&& make) {
        Clear(host);
        if (!host.gameObject().activeSelf()) return;
        const uint64_t ticket = ++lastTicket_;
        ticket_ = ticket;
        const engine::Coroutine started = host.StartCoroutine(make(Lease(*this, ticket)));
        // A routine that ended within its first step has emptied the slot already.
        if (ticket_ == ticket) routine_ = started;
    }

    // Stops the routine held, if any, and empties the slot.
    void Clear(engine::Behaviour& host) {
        const engine::Coroutine held = routine_;
        Empty();
        if (held) host.StopCoroutine(held);
    }

private:
    void Empty() {
        ticket_ = 0;
        routine_ = {};
    }

    engine::Coroutine routine_;
    uint64_t ticket_ = 0;
    static inline uint64_t lastTicket_ = 0;
};
