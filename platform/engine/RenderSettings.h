#pragma once
#include "platform/engine/Color.h"
#include "platform/engine/JsonFwd.h"
#include "platform/engine/Material.h"

namespace engine {

class LoadContext;

// The lighting settings of the active scene: sky box, ambient sky colour and fog. A scene file
// may give them as {"renderSettings": {"skybox": "<material>", "ambientSkyColor": [r, g, b, a],
// "fog": bool, "fogColor": [...]}}; a single scene load applies them (absent keys keep the
// defaults). Reset when the world starts.
class RenderSettings {
public:
    static MaterialPtr skybox;
    static Color ambientSkyColor;
    static bool fog;
    static Color fogColor;

    static void Reset();
    static void Apply(const Json& settings, LoadContext& ctx);
};

}  // namespace engine
