#pragma once
#include "core/singletons/SceneSingleton.h"
#include "platform/engine/Behaviour.h"

// A manager component with one instance for the whole run, kept across scene loads.
template <class T>
class MonoSingleton : public SceneSingleton<T, engine::Behaviour, true> {};
