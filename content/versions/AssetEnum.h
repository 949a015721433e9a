#pragma once
#include <cstdint>

// The kind of a resource request, and the asset type it asks for.
enum class AssetEnum : int32_t {
    None = -1,
    CatBody = 0,
    CatHand = 1,
    CatHead = 2,
    CatNeck = 3,
    CatFace = 4,
    CatCooking = 5,
    CookingIcon = 6,
    Stage = 7,
    RestUpgradeIcon = 8,
    StageImage = 9,
    Max = 10,
};

enum class AssetRequestType { GameObject, Texture, Scene, Material, Sound, Animation };

struct AssetType {
    // Stage and every value outside 0 to 9 ask for an object template; the others for a texture.
    static AssetRequestType GetType(AssetEnum kind) {
        const auto value = static_cast<int32_t>(kind);
        return kind == AssetEnum::Stage || value < 0 || value > 9 ? AssetRequestType::GameObject
                                                                  : AssetRequestType::Texture;
    }
};
