#pragma once

namespace behavior {

// Registers this library's component types with the engine's type registry, so that
// scenes and templates can name them. Safe to call more than once.
void RegisterBehaviorTypes();

}  // namespace behavior
