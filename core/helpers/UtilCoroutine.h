#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

// Frame-stepped routines kept one per slot: a field of the host component that holds the
// routine last started through it.
class UtilCoroutine {
public:
    // Stops the routine in the slot; then, only when the host's object is active by its own
    // flag, starts `func` on the host and keeps it in the slot. Otherwise `func` never runs and
    // the slot keeps the stopped routine.
    static void PlayCoroutine(engine::Coroutine& variable, engine::Routine func, engine::Behaviour& script);
    // Stops the routine in the slot and empties the slot.
    static void ClearCoroutine(engine::Coroutine& variable, engine::Behaviour& script);

    // Without a slot: stops `variable`, starts `func` on the host (no activity test) and
    // returns it for the caller to keep.
    static engine::Coroutine PlayCoroutineValue(engine::Coroutine variable, engine::Routine func,
                                                engine::Behaviour& script);
    // Stops `variable`; returns an empty handle.
    static engine::Coroutine ClearCoroutineValue(engine::Coroutine variable, engine::Behaviour& script);
};
