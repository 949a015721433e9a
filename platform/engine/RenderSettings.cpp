/*
 * Holds the active scene's lighting values as statics and fills them from JSON. Apply begins with
 * Reset, so a key the scene leaves out does not keep the previous scene's value. The definitions
 * below and Reset state the same defaults, so change both together.
 */
#include "platform/engine/RenderSettings.h"

#include "platform/engine/LoadContext.h"
#include "platform/engine/MathCodecs.h"

namespace engine {

MaterialPtr RenderSettings::skybox;
Color RenderSettings::ambientSkyColor{0.212f, 0.227f, 0.259f, 1};
bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1};

void RenderSettings::Reset() {
    skybox = nullptr;
    ambientSkyColor = {0.212f, 0.227f, 0.259f, 1};
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1};
}

void RenderSettings::Apply(const Json& settings, LoadContext& ctx) {
    Reset();
    if (!settings.is_object()) {
        ctx.Error("renderSettings must be an object");
        return;
    }
    if (auto it = settings.find("skybox"); it != settings.end()) JsonCodec<MaterialPtr>::Read(*it, skybox, ctx);
    if (auto it = settings.find("ambientSkyColor"); it != settings.end())
        JsonCodec<Color>::Read(*it, ambientSkyColor, ctx);
    // A fog value that is not a boolean is passed over without an error.
    if (auto it = settings.find("fog"); it != settings.end() && it->is_boolean()) fog = it->get<bool>();
    if (auto it = settings.find("fogColor"); it != settings.end()) JsonCodec<Color>::Read(*it, fogColor, ctx);
}

}  // namespace engine
