/*
 * Holds what a stage's background object offers and hands it out read-only. The class has no
 * setters: values come in through the members listed by Fields() or stay at their initialisers,
 * and the getters only pass them on without starting, showing or moving anything. The object
 * getters turn a Ref into a plain pointer, which is null when the Ref is empty or its object is
 * gone, so callers test it at each use instead of keeping it.
 */
#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "simulation/LampLight.h"

// The look of a stage around the restaurant, on its background object: night particles and
// point light, campfire glass, lamps, weather objects and the camera's start pose.
class StageBackground : public engine::Behaviour {
public:
    // Pairs each member with its name as text; a member added below is not in the list until it
    // gets an entry here.
    template <class S = StageBackground>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("_particleSystem", &S::_particleSystem), engine::F("_light", &S::_light),
                                 engine::F("_goCampGlass", &S::_goCampGlass), engine::F("_lamps", &S::_lamps),
                                 engine::F("_goSnow", &S::_goSnow), engine::F("_goRain", &S::_goRain),
                                 engine::F("_cameraPosition", &S::_cameraPosition),
                                 engine::F("_cameraRotate", &S::_cameraRotate),
                                 engine::F("_minScrollRange", &S::_minScrollRange));
    }

    engine::ParticleSystem* ParticleSystem() const { return _particleSystem.get(); }
    engine::Light* Light() const { return _light.get(); }
    engine::GameObject* CampGlassObject() const { return _goCampGlass.get(); }
    // Refers to the component's own vector without a copy, so the reference must not outlive the
    // component.
    const std::vector<LampLight>& Lamps() const { return _lamps; }
    engine::GameObject* SnowObject() const { return _goSnow.get(); }
    engine::GameObject* RainObject() const { return _goRain.get(); }
    engine::Vector3 CameraPosition() const { return _cameraPosition; }
    engine::Vector3 CameraRotate() const { return _cameraRotate; }
    engine::Vector4 MinScrollRange() const { return _minScrollRange; }

private:
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::Light> _light;
    engine::Ref<engine::GameObject> _goCampGlass;
    std::vector<LampLight> _lamps;
    engine::Ref<engine::GameObject> _goSnow;
    engine::Ref<engine::GameObject> _goRain;
    // These three have values from the start, unlike the references above, which begin empty.
    engine::Vector3 _cameraPosition{3.389f, 6.518f, -14.037f};
    engine::Vector3 _cameraRotate{22.37f, 0, 0};
    engine::Vector4 _minScrollRange{-0.5f, 0.5f, -0.5f, 0.5f};
};
