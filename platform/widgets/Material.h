#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Fields.h"

namespace widgets {

// A material, headless: the state the render-queue and material components set and tests read.
// `shader` names its shader; `shaderBinds` counts how often it was bound again to the shader of
// that name (ShaderLibrary::Rebind); `properties` are the texture slots its shader has.
struct Material {
    std::string name;
    std::string shader;
    int renderQueue = -1;
    std::vector<std::string> properties;
    std::map<std::string, std::string, std::less<>> textures;
    int shaderBinds = 0;

    bool HasProperty(std::string_view property) const {
        for (const auto& p : properties)
            if (p == property) return true;
        return false;
    }
    // Sets a texture slot the shader has; other names are ignored.
    void SetTexture(std::string_view property, std::string_view texture) {
        if (HasProperty(property)) textures[std::string(property)] = texture;
    }

    static constexpr auto Fields() {
        return engine::FieldList(engine::F("name", &Material::name), engine::F("shader", &Material::shader),
                                 engine::F("renderQueue", &Material::renderQueue),
                                 engine::F("properties", &Material::properties));
    }
};

// Shaders by name. Headless, a shader is its name: binding a material again to the shader of
// the same name only counts.
class ShaderLibrary {
public:
    // False for a material without a shader.
    static bool Rebind(Material& material) {
        if (material.shader.empty()) return false;
        ++material.shaderBinds;
        return true;
    }
};

}  // namespace widgets
