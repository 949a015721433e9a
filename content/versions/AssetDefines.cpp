/*
 * Maps operating-system kinds and server groups to names and back. The server classes supply their
 * name and number tables through a virtual method, and the two lookups scan that table, falling
 * back to None.
 */
#include "content/versions/AssetDefines.h"

namespace YARQAssets {

std::string_view AssetDefines::GetOSTypeName(eOSType type) {
    switch (type) {
        case eOSType::Android: return "Android";
        case eOSType::iOS: return "iOS";
        case eOSType::WebGL: return "WebGL";
        case eOSType::Standalone: return "Standalone";
        case eOSType::Max: return "Max";
        case eOSType::Invalid: break;
    }
    // Also reached by a number outside the enumeration.
    return "Invalid";
}

const InheritableEnum::FieldInfos& AssetDefines::ServerEnum::GetCurrFieldInfos() const {
    static const FieldInfos fields{{"None", -1}};
    return fields;
}

const InheritableEnum::FieldInfos& AssetServerEnum::GetCurrFieldInfos() const {
    static const FieldInfos fields{{"None", -1}, {"Dev", 0}, {"QA", 1}, {"LQA", 2}, {"Review", 3}, {"Release", 4}};
    return fields;
}

AssetServerEnum AssetServerEnum::FromInt(int32_t value) {
    // The temporary only gives access to the table, which is static and so outlives it during the
    // loop. 3 gives Review; 9 gives None.
    for (const FieldInfo& f : AssetServerEnum(-1).GetCurrFieldInfos())
        if (f.value == value) return AssetServerEnum(value);
    return AssetServerEnum(-1);
}

AssetServerEnum AssetServerEnum::FromName(std::string_view name) {
    // The comparison is exact: "QA" gives 1, "qa" gives None.
    for (const FieldInfo& f : AssetServerEnum(-1).GetCurrFieldInfos())
        if (f.name == name) return AssetServerEnum(f.value);
    return AssetServerEnum(-1);
}

}  // namespace YARQAssets
