#pragma once
#include "core/singletons/MonoBehaviourObject.h"
#include "core/singletons/SceneSingleton.h"

// A MonoBehaviourObject manager with one instance per scene: it dies with its scene.
template <class T>
class MonoObjectSingletonInScene : public SceneSingleton<T, MonoBehaviourObject, false> {};
