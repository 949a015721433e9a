#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/FieldsFwd.h"

namespace engine {

// A light source. Headless, a light is its settings: what game code sets is what it reads back.
class Light : public Behaviour {
public:
    float intensity = 1;
    Color color = Color::white();
    float range = 10;

    template <class Self = Light>
    static constexpr auto Fields() {
        return FieldList(F("intensity", &Self::intensity), F("color", &Self::color), F("range", &Self::range));
    }
};

}  // namespace engine
