#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/sound/CommonDefineSoundTypes.h"
#include "core/helpers/EStoreType.h"

// Game-wide constants and a few conversions.
class CommonDefine {
public:
    static constexpr int applicationFrameLate = 30;
    static constexpr int HeadlessFrameLate = 30;
    static constexpr float ToolTipTime = 1.0f;

    static constexpr const char* Tag_Untagged = "Untagged";
    static constexpr const char* Tag_OutRange = "OutRange";
    static constexpr const char* Tag_StartPoint = "StartPoint";
    static constexpr const char* Tag_ResetStartPoint = "ResetStartPoint";
    static constexpr const char* Tag_EndPoint = "EndPoint";

    static constexpr const char* Layer_Camera = "Camera";
    static constexpr const char* Layer_OutRange = "OutRange";
    static constexpr const char* Layer_Obstacle = "Obstacle";
    static constexpr const char* Layer_Player = "Player";
    static constexpr const char* Layer_Default = "Default";

    static constexpr const char* DefaultIcon = "DefaultObject/UI/DefaultIcon";
    static constexpr const char* DefaultProfilePath = "DefaultObject/UI/DefaultProfile";
    static constexpr const char* DefaultFlagPath = "DefaultObject/UI/DefaultFlag";
    static constexpr const char* TempStagePath = "DefaultObject/UI/TextureStage";
    static constexpr const char* HeadIcon = "Icon";
    static constexpr const char* SmallIcon = "Small";
    static constexpr const char* RewardPath = "UI/RewardIcon";
    static constexpr const char* UITexturePath = "UI/Textures";
    static constexpr const char* UIProfilePath = "UI/Profile";
    static constexpr const char* SoundOptionKey = "IsSoundOn";

    // Deployment settings: the resource-server check, the app's store page and the support
    // page. The runner or a test may point them elsewhere before use.
    static inline std::string resource_url = "http://127.0.0.1:18080/CheckClient";
    static inline std::string store_url = "market://details?id=com.whisk.catrestaurant";
    static inline std::string qna_url = "https://support.whisk.invalid/qna";

    static inline int32_t OutRangeLayer = 0;
    static inline int32_t ObstacleLayer = 0;
    static inline int32_t GroundLayerMask = -1;

    enum class MainStateTypes { None = -1, Home = 0, MatchHistroy = 1, Shop = 2, League = 3, Max = 4 };
    using SoundTypes = CommonDefineSoundTypes;
    enum class UISoundType { None = -1, Max = 0 };
    enum class RoomStates { None = 0, CreateOrJoin = 1, Failed = 2 };

    static constexpr EStoreType StoreType = EStoreType::AOS;
    static constexpr const char* StoreTypeString = "AOS";

    // True for an empty text or "-".
    static bool IsNullString(std::string_view data);
    // True when one of the comma-separated pieces is the number 1; pieces that are not whole
    // numbers are skipped.
    static bool IsValidOsType(std::string_view osType);
    // The two-letter code of a system-language number; "En" for unknown numbers.
    static std::string ConvertToLanguageCode(int32_t i32SystemLanguage);
    // Reads the layer numbers: OutRangeLayer, ObstacleLayer, and GroundLayerMask = every layer
    // above "Player" and the layer "Default". A missing layer adds nothing to the mask.
    static void Initialize();
};
