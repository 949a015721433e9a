#pragma once
#include "core/MonoBehaviourObject.h"
#include "core/SceneSingleton.h"

// A MonoBehaviourObject manager with one instance for the whole run, kept across scene loads.
template <class T>
class MonoObjectSingleton : public SceneSingleton<T, MonoBehaviourObject, true> {};
