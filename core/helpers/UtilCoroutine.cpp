/*
 * Starts and stops routines on a host component, stopping the earlier routine before starting its
 * replacement. One pair of methods updates the caller's handle in place; the other returns the
 * handle to keep.
 */
#include "core/helpers/UtilCoroutine.h"

#include "platform/engine/GameObject.h"

void UtilCoroutine::PlayCoroutine(engine::Coroutine& variable, engine::Routine func, engine::Behaviour& script) {
    if (variable) script.StopCoroutine(variable);
    if (script.gameObject().activeSelf()) variable = script.StartCoroutine(std::move(func));
}

void UtilCoroutine::ClearCoroutine(engine::Coroutine& variable, engine::Behaviour& script) {
    if (!variable) return;
    script.StopCoroutine(variable);
    // Emptied so that a second call returns early instead of stopping the same routine again.
    variable = {};
}

engine::Coroutine UtilCoroutine::PlayCoroutineValue(engine::Coroutine variable, engine::Routine func,
                                                    engine::Behaviour& script) {
    if (variable) script.StopCoroutine(variable);
    return script.StartCoroutine(std::move(func));
}

engine::Coroutine UtilCoroutine::ClearCoroutineValue(engine::Coroutine variable, engine::Behaviour& script) {
    if (variable) script.StopCoroutine(variable);
    return {};
}
