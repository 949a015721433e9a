#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Fields.h"

namespace engine {

// A light source. Headless, a light is its settings: what game code sets is what it reads back.
class Light : public Behaviour {
public:
    float intensity = 1;
    Color color = Color::white();
    float range = 10;

    static constexpr auto Fields() {
        return FieldList(F("intensity", &Light::intensity), F("color", &Light::color), F("range", &Light::range));
    }
};

}  // namespace engine
