#pragma once
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Light.h"
#include "platform/engine/Ref.h"

// A lamp of a stage background: on at night, its intensity blended over the day.
struct LampLight {
    engine::Ref<engine::Light> light;
    float startIntensity = 0;
    float destIntensity = 0;

    template <class Self = LampLight>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("light", &Self::light), engine::F("startIntensity", &Self::startIntensity),
                                 engine::F("destIntensity", &Self::destIntensity));
    }
};
