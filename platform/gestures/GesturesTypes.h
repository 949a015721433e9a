#pragma once

namespace gestures {

// Registers the gesture components with the engine's type registry, so that scenes and
// templates can name them. Safe to call more than once.
void RegisterGesturesTypes();

}  // namespace gestures
