/*
 * Keeps one replaceable callback in a function-local static and calls it when set.
 */
#include "flow/ReadyHooks.h"

namespace {
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void ReadyHooks::SetFirstEntry(std::function<void()> hook) { Hook() = std::move(hook); }

void ReadyHooks::FirstEntry() {
    if (Hook()) Hook()();
}
