/*
 * Carries out a look change that DayButton requests through dayState. Each Update passes the
 * chosen material, intensity and fog to GoTo, which moves the light a step per frame and swaps the
 * sky box last. Reaching the target resets dayState to 0, which ends the work until the next
 * request.
 */
#include "simulation/PromotionManager.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Time.h"

namespace {

uint8_t ToByte(float channel) {
    // Clamping first keeps the result within 0 to 255, so the cast cannot overflow; 0.5 gives
    // 127.5, which rounds to 128.
    return static_cast<uint8_t>(std::nearbyint(engine::Mathf::Clamp01(channel) * 255.0f));
}

engine::Color ToColor(PromotionManager::Color32 c) { return engine::Color::FromBytes(c.r, c.g, c.b, c.a); }

}  // namespace

void PromotionManager::Start() {
    const engine::Color fog = engine::RenderSettings::fogColor;
    currentfogColor = {ToByte(fog.r), ToByte(fog.g), ToByte(fog.b), ToByte(fog.a)};
    const engine::MaterialPtr& sky = engine::RenderSettings::skybox;
    // The null test matters because an empty sky box would otherwise equal a look whose material
    // is unset.
    if (sky && sky == sunnyMat) currentfogColor = dayFog;
    else if (sky && sky == sunsetMat) currentfogColor = sunsetFog;
    else if (sky && sky == nightMat) currentfogColor = nightFog;
    else if (sky && sky == cloudyMat) currentfogColor = cloudyFog;
    else engine::Log::Info("Sky box is empty!");
}

void PromotionManager::Update() {
    switch (dayState) {
        case 0: return;
        case 1: sunnyMat ? GoTo(sunnyMat, dayIntensity, dayFog) : engine::Log::Info("sunnyMat missing"); return;
        case 2: sunsetMat ? GoTo(sunsetMat, sunsetIntensity, sunsetFog) : engine::Log::Info("sunsetMat missing"); return;
        case 3: nightMat ? GoTo(nightMat, nightIntensity, nightFog) : engine::Log::Info("nightMat missing"); return;
        case 4: cloudyMat ? GoTo(cloudyMat, cloudyIntensity, cloudyFog) : engine::Log::Info("cloudyMat missing"); return;
        default: engine::Log::Info("unknown state"); return;
    }
}

void PromotionManager::GoTo(const engine::MaterialPtr& material, float intensity, Color32 fog) {
    if (engine::RenderSettings::skybox == material) return;
    engine::Light* light = keyLight.get();
    // Within 0.01 the light counts as arrived, as the easing below only approaches its target.
    // Without a key light the sky box is swapped at once.
    if (light && std::fabs(light->intensity - intensity) > 0.01f) {
        // The step is a share of the remaining gap: with 0.02 s and changeValue 10 it is 0.2, so
        // 1.0 heading for 0.5 becomes 0.9. The clamp stops a long frame from overshooting.
        light->intensity += (intensity - light->intensity) * engine::Mathf::Clamp01(engine::Time::deltaTime() * changeValue);
        engine::RenderSettings::fogColor = ToColor(fog);
        return;
    }
    engine::RenderSettings::skybox = material;
    dayState = 0;
    currentfogColor = fog;
}
