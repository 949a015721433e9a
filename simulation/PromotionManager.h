#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"

// Switches the sky box, the fog colour and the key light's intensity between four looks on
// request (DayButton): the light fades towards the look's intensity, the fog switches at once
// and the sky box switches once the light has arrived.
class PromotionManager : public engine::Behaviour {
public:
    // An 8-bit RGBA colour, as fog colours are authored.
    struct Color32 {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        template <class Self = Color32>
        static constexpr auto Fields() {
            return engine::FieldList(engine::F("r", &Self::r), engine::F("g", &Self::g),
                                     engine::F("b", &Self::b), engine::F("a", &Self::a));
        }
        friend bool operator==(const Color32&, const Color32&) = default;
    };

    // 0 idle, 1 day, 2 sunset, 3 night, 4 rain.
    int dayState = 0;
    float changeValue = 10;
    engine::Ref<engine::Light> keyLight;
    Color32 currentfogColor;
    engine::MaterialPtr sunnyMat;
    float dayIntensity = 1;
    Color32 dayFog;
    engine::MaterialPtr sunsetMat;
    float sunsetIntensity = 1;
    Color32 sunsetFog;
    engine::MaterialPtr nightMat;
    float nightIntensity = 1;
    Color32 nightFog;
    engine::MaterialPtr cloudyMat;
    float cloudyIntensity = 1;
    Color32 cloudyFog;

    template <class P = PromotionManager>
    static constexpr auto Fields() {
        return engine::FieldList(
            engine::F("dayState", &P::dayState), engine::F("changeValue", &P::changeValue), engine::F("keyLight", &P::keyLight),
            engine::F("sunnyMat", &P::sunnyMat), engine::F("dayIntensity", &P::dayIntensity), engine::F("dayFog", &P::dayFog),
            engine::F("sunsetMat", &P::sunsetMat), engine::F("sunsetIntensity", &P::sunsetIntensity),
            engine::F("sunsetFog", &P::sunsetFog), engine::F("nightMat", &P::nightMat),
            engine::F("nightIntensity", &P::nightIntensity), engine::F("nightFog", &P::nightFog),
            engine::F("cloudyMat", &P::cloudyMat), engine::F("cloudyIntensity", &P::cloudyIntensity),
            engine::F("cloudyFog", &P::cloudyFog));
    }

    void DayButton(int buttonState) { dayState = buttonState; }

    void Start() override;
    void Update() override;

private:
    void GoTo(const engine::MaterialPtr& material, float intensity, Color32 fog);
};
