#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ScriptAssetKind.h"

namespace YARQAssets {

// One asset field that script data named without carrying the asset: filled later by a loader.
struct PostLoadingAssetInfo {
    engine::ScriptAssetKind asset_type = engine::ScriptAssetKind::Texture;
    std::string asset_name;
    engine::Ref<engine::Component> variable;  // the component that holds the field
    std::string variable_name;
    int32_t number = 0;  // 0 for a field; element index + 1 for a list element
    std::function<void(const std::any&)> assign;
};

using PostLoadingAssetList = std::vector<PostLoadingAssetInfo>;

}  // namespace YARQAssets
