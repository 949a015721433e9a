/*
 * Groups a sky material with start and end values for ambient colour, light colour and light
 * intensity, and lists the same members by name for the engine's field system.
 */
#pragma once
#include "platform/engine/Color.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Material.h"

// The sky and world light over the day: values at day fraction 0 (start) and 1 (dest).
struct SkyboxData {
    engine::MaterialPtr skyboxMat;
    engine::Color ambientStartColor = engine::Color::white();
    engine::Color ambientDestColor = engine::Color::black();
    // With the defaults the light rises from 0.1 to 0.8 and stays white, while the ambient colour
    // goes from white to black.
    float startIntensity = 0.1f;
    float destIntensity = 0.8f;
    engine::Color startLightColor = engine::Color::white();
    engine::Color destLightColor = engine::Color::white();

    // A member added above must be listed here as well to be visible by name. Being a template,
    // the body is instantiated only where it is used.
    template <class S = SkyboxData>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("skyboxMat", &S::skyboxMat), engine::F("ambientStartColor", &S::ambientStartColor),
                                 engine::F("ambientDestColor", &S::ambientDestColor),
                                 engine::F("startIntensity", &S::startIntensity), engine::F("destIntensity", &S::destIntensity),
                                 engine::F("startLightColor", &S::startLightColor),
                                 engine::F("destLightColor", &S::destLightColor));
    }
};
