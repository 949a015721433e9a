/*
 * Forwards a behaviour's requests to the current World, which does the work: enabling, the frame
 * lists, routines and delayed calls. The behaviour itself keeps just the flags and the count that
 * let it answer or return early without asking the World.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) { World::current().SetBehaviourEnabled(*this, enabled); }

void Behaviour::SetStepping(bool stepping) {
    if (flags_.stepping == stepping) return;
    flags_.stepping = stepping;
    // Not enabled on an active object: it is listed, if at all, when it gets OnEnable.
    if (onEnableCalled_) World::current().SteppingChanged(*this);
}

Coroutine Behaviour::StartCoroutine(Routine routine) { return StartCoroutine({}, std::move(routine)); }

Coroutine Behaviour::StartCoroutine(std::string_view name, Routine routine) {
    // The destroyed check comes first, so gameObject() is not asked of a destroyed behaviour. The
    // routine is then dropped without having been handed on.
    if (destroyed() || !gameObject().activeInHierarchy()) return {};
    return World::current().routines().Start(*this, name, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine coroutine) {
    if (coroutine) World::current().routines().Stop(coroutine.id);
}

void Behaviour::StopCoroutine(std::string_view name) { World::current().routines().StopNamed(*this, name); }

bool Behaviour::IsCoroutineRunning(Coroutine coroutine) const {
    return coroutine && World::current().routines().IsRunning(coroutine.id);
}

void Behaviour::StopAllCoroutines() { World::current().routines().StopAll(*this); }

// Shares World::Invoke with InvokeRepeating, passing -1 in the place of a rate.
void Behaviour::Invoke(std::string_view method, float delay) { World::current().Invoke(*this, method, delay, -1); }

void Behaviour::InvokeRepeating(std::string_view method, float delay, float rate) {
    World::current().Invoke(*this, method, delay, rate);
}

void Behaviour::CancelInvoke() {
    // The count must match the calls waiting in the World: if it read 0 too early, a pending call
    // could no longer be cancelled.
    if (delayedCalls_ > 0) World::current().CancelInvoke(*this, std::nullopt);
}
void Behaviour::CancelInvoke(std::string_view method) {
    if (delayedCalls_ > 0) World::current().CancelInvoke(*this, method);
}
bool Behaviour::IsInvoking() const { return delayedCalls_ > 0; }
bool Behaviour::IsInvoking(std::string_view method) const {
    return delayedCalls_ > 0 && World::current().IsInvoking(*this, method);
}

}  // namespace engine
