#pragma once
#include "platform/engine/Fields.h"
#include "platform/engine/Light.h"
#include "platform/engine/Ref.h"

// A lamp of a stage background: on at night, its intensity blended over the day.
struct LampLight {
    engine::Ref<engine::Light> light;
    float startIntensity = 0;
    float destIntensity = 0;

    static constexpr auto Fields() {
        return engine::FieldList(engine::F("light", &LampLight::light), engine::F("startIntensity", &LampLight::startIntensity),
                                 engine::F("destIntensity", &LampLight::destIntensity));
    }
};
