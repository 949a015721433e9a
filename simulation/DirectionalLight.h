/*
 * Plain data for one scene light over a day: two intensities, three colours and three rotations,
 * with no blending done here. GameConfigManager lists it as its _lightData field and hands it out
 * by const reference, so readers get the settings as they stand.
 */
#pragma once
#include "platform/engine/Color.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Light.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"

// The key light over the day: intensity at day fraction 0 and 1; colour and rotation in the
// morning (0), at noon (0.5) and at night (1).
struct DirectionalLight {
    engine::Ref<engine::Light> targetLight;
    float startIntensity = 0;
    float destIntensity = 0;
    engine::Color morningColor = engine::Color::clear();
    engine::Color noonColor = engine::Color::clear();
    engine::Color nightColor = engine::Color::clear();
    engine::Quaternion morning;
    engine::Quaternion noon;
    engine::Quaternion night;

    template <class D = DirectionalLight>
    static constexpr auto Fields() {
        // The strings are given apart from the members, so renaming a member leaves the field's
        // name as it was.
        return engine::FieldList(engine::F("targetLight", &D::targetLight), engine::F("startIntensity", &D::startIntensity),
                                 engine::F("destIntensity", &D::destIntensity), engine::F("morningColor", &D::morningColor),
                                 engine::F("noonColor", &D::noonColor), engine::F("nightColor", &D::nightColor),
                                 engine::F("morning", &D::morning), engine::F("noon", &D::noon), engine::F("night", &D::night));
    }
};
