/*
 * Each call pairs a type with its direct base, and the shared gesture base is entered before the
 * two types that name it.
 */
#include "platform/gestures/GesturesTypes.h"

#include "platform/engine/TypeRegistration.h"
#include "platform/gestures/ScreenTransformGesture.h"
#include "platform/gestures/TapGesture.h"

namespace gestures {

void RegisterGesturesTypes() {
    engine::TypeRegistry::Register<Gesture, engine::Behaviour>("Gesture");
    engine::TypeRegistry::Register<ScreenTransformGesture, Gesture>("ScreenTransformGesture");
    engine::TypeRegistry::Register<TapGesture, Gesture>("TapGesture");
}

}  // namespace gestures
