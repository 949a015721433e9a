#pragma once
#include <cstdint>
#include <string_view>

#include "content/versions/InheritableEnum.h"

namespace YARQAssets {

// The build's operating-system kind: it names the built-in version record and the folder of
// the built-in bundles.
struct AssetDefines {
    enum class eOSType : int32_t { Invalid = -1, Android = 0, iOS = 1, WebGL = 2, Standalone = 3, Max = 4 };

    static constexpr eOSType GetOSType() { return eOSType::Android; }
    static std::string_view GetOSTypeName(eOSType type);

    // A class-based enumeration of servers; None (-1) stands for no match.
    class ServerEnum : public InheritableEnum {
    public:
        using InheritableEnum::InheritableEnum;
        const FieldInfos& GetCurrFieldInfos() const override;
    };
};

// The content-server groups.
class AssetServerEnum : public AssetDefines::ServerEnum {
public:
    using ServerEnum::ServerEnum;
    const FieldInfos& GetCurrFieldInfos() const override;

    // The value of that number, else None.
    static AssetServerEnum FromInt(int32_t value);
    // The value of that name, else None.
    static AssetServerEnum FromName(std::string_view name);
};

}  // namespace YARQAssets
