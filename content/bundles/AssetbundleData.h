#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/bundles/AssetCallbacks.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Transform.h"

namespace YARQAssets {

// One bundle held in memory with the version it was fetched in and the retention flags that
// keep it.
class AssetbundleData {
public:
    std::shared_ptr<bundles::AssetBundle> bundle;
    int32_t version = 0;
    int32_t saveFlag = 0;
    // Script-data clones by resource name, once a request asked for them; an empty entry
    // marks a template whose script data applied nothing.
    std::optional<std::map<std::string, AssetPtr>> dicScriptedObject;

    bool live() const { return bundle && bundle->loaded(); }
    // The asset of that kind and resource name; adds save_flag to the record's flags.
    AssetPtr GetAsset(const std::string& res_name, bundles::AssetKind kind, int32_t save_flag);
    void ReadyToParseScript();
    // The clone to deliver for a template (made once, under parent), or the asset itself.
    AssetPtr CheckParsingScript(const std::string& res_name, const AssetPtr& origin_asset, engine::Transform* parent);
    // Releases the bundle together with every object loaded from it (scenes loaded from it
    // are unloaded too).
    void Clear();
};

// A held base bundle: a bundle that another bundle depends on.
class SourceAssetbundleData : public AssetbundleData {};

}  // namespace YARQAssets
