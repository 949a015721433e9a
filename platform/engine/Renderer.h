#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Material.h"

namespace engine {

// Draws its object with a material. `sharedMaterial` may be shared with other renderers;
// `material()` gives this renderer its own copy on first use (later changes to the shared one
// no longer reach it), so per-object property changes do not leak to every user.
class Renderer : public Component {
public:
    MaterialPtr sharedMaterial;
    // The materials of the mesh's further parts, after the first (shared, never copied).
    std::vector<MaterialPtr> extraMaterials;
    // The baked lightmap this renderer reads (LightmapSettings); -1 for none.
    int lightmapIndex = -1;

    template <class Self = Renderer>
    static constexpr auto Fields() {
        return FieldList(F("sharedMaterial", &Self::sharedMaterial), F("extraMaterials", &Self::extraMaterials),
                         F("lightmapIndex", &Self::lightmapIndex));
    }

    // This renderer's own material (nothing while it has no shared one).
    Material* material();
    // Changes whenever this renderer's own material is made.
    int materialVersion() const { return materialVersion_; }

private:
    MaterialPtr own_;
    int materialVersion_ = 0;
};

}  // namespace engine
