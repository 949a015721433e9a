#pragma once
#include "core/singletons/SceneSingleton.h"
#include "platform/engine/Behaviour.h"

// A manager component with one instance per scene: it dies with its scene.
template <class T>
class MonoSingletonInScene : public SceneSingleton<T, engine::Behaviour, false> {};
