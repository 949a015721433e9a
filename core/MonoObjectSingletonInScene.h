#pragma once
#include "core/MonoBehaviourObject.h"
#include "core/SceneSingleton.h"

// A MonoBehaviourObject manager with one instance per scene: it dies with its scene.
template <class T>
class MonoObjectSingletonInScene : public SceneSingleton<T, MonoBehaviourObject, false> {};
