#pragma once
#include "core/singletons/MonoBehaviourObject.h"
#include "core/singletons/SceneSingleton.h"

// A MonoBehaviourObject manager with one instance for the whole run, kept across scene loads.
template <class T>
class MonoObjectSingleton : public SceneSingleton<T, MonoBehaviourObject, true> {};
