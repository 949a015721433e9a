#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"

// Gives the material of the texture widget on its object a second texture in the slot
// propertyName, when it starts (nothing with an empty name or no texture).
class UITextureSubTexture : public engine::Behaviour {
public:
    std::string propertyName = "_Alpha";
    std::string subTexture;

    template <class Self = UITextureSubTexture>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("propertyName", &Self::propertyName),
                                 engine::F("subTexture", &Self::subTexture));
    }

    void Start() override;
};
