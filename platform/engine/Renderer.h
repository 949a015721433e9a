#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Material.h"

namespace engine {

// Draws its object with a material. `sharedMaterial` may be shared with other renderers;
// `material()` gives this renderer its own copy on first use (later changes to the shared one
// no longer reach it), so per-object property changes do not leak to every user.
class Renderer : public Component {
public:
    MaterialPtr sharedMaterial;

    static constexpr auto Fields() { return FieldList(F("sharedMaterial", &Renderer::sharedMaterial)); }

    // This renderer's own material (nothing while it has no shared one).
    Material* material();

private:
    MaterialPtr own_;
};

}  // namespace engine
