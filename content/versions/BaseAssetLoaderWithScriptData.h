#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/bundles/AssetCallbacks.h"
#include "content/versions/PostLoadingAssetInfo.h"
#include "platform/engine/GameObject.h"

namespace YARQAssets {

class BaseAssetLoader {
public:
    virtual ~BaseAssetLoader() = default;
};

// After script data has been read into fresh objects, loads the assets its deferred fields
// name, one at a time, from built-in resources or bundles, and fills every field that names
// each. Fonts have no request kind: they are skipped and the chain goes on.
class BaseAssetLoaderWithScriptData : public BaseAssetLoader {
public:
    ~BaseAssetLoaderWithScriptData() override;

    bool CheckScriptData(const std::vector<engine::GameObject*>& roots);
    void LoadPostAsset(bool load_async, int32_t save_flag, bool load_first);
    void SetNextPostBundleLoad();
    void LoadAssetData();
    void OnResAudioCallback(const std::string& name, const AssetPtr& clip);
    void OnResAnimationCallback(const std::string& name, const AssetPtr& clip);
    void OnResTextureCallback(bool is_default, const std::string& name, const AssetPtr& img);
    virtual void Clear();
    virtual void CompletePostLoad() {}

    const PostLoadingAssetList& pending() const { return m_listPostAssetInfo; }

protected:
    // The full name to request for a deferred field; empty skips it.
    virtual std::string GetPostAssetFileNameFormat(engine::ScriptAssetKind type, const std::string& res_name) = 0;
    virtual bool IsLoadFromResourcesDirectly(engine::ScriptAssetKind type, const std::string& res_name) = 0;
    // The built-in asset for a field loaded directly; none drops it.
    virtual AssetPtr LoadFromResources(engine::ScriptAssetKind type, const std::string& res_name) = 0;

private:
    // Fills the active reference and every pending one of the same name and kind.
    void ApplyToActive(const AssetPtr& asset);

    PostLoadingAssetList m_listPostAssetInfo;
    std::optional<PostLoadingAssetInfo> m_activatedPostAssetInfo;
    std::string m_post_asset_filename;
    bool m_bPostLoadFirst = false;
    bool m_bPostAsyncLoad = false;
    int32_t m_nPostSaveFlag = 0;
};

}  // namespace YARQAssets
