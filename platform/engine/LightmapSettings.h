#pragma once

namespace engine {

// How the baked lightmaps of the loaded scenes are applied.
enum class LightmapsMode { NonDirectional = 0, CombinedDirectional = 1 };

// The lightmap settings of the world: set by scene content, reset when the world starts.
class LightmapSettings {
public:
    static inline LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
    static void Reset() { lightmapsMode = LightmapsMode::NonDirectional; }
};

}  // namespace engine
