#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/widgets/Material.h"

namespace widgets {

// Draws a mesh or particles with its materials: `sharedMaterials` as set on the template, and
// `material()`, this renderer's own instance of the first one, made from it on first use.
class Renderer : public engine::Behaviour {
public:
    std::vector<Material> sharedMaterials;

    static constexpr auto Fields() { return engine::FieldList(engine::F("sharedMaterials", &Renderer::sharedMaterials)); }

    Material* sharedMaterial() { return sharedMaterials.empty() ? nullptr : &sharedMaterials.front(); }
    // Nothing without a shared material.
    Material* material();
    // Changes whenever the instance is made again.
    int materialVersion() const { return materialVersion_; }

private:
    Material instance_;
    int materialVersion_ = 0;
};

}  // namespace widgets
