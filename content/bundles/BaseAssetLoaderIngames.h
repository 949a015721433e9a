#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/bundles/AssetCallbacks.h"
#include "content/bundles/AssetDownloadChecker.h"
#include "platform/engine/Routine.h"

namespace YARQAssets {

// Starts scene, template and texture requests for what is not cached yet, follows them and
// runs its end action one frame after the last awaited answer. Answers are matched by the
// full name they carry, whatever the name's form.
class BaseAssetLoaderIngames {
public:
    enum class IngameAssetType { None = 0, Scene = 1, GameObject = 2, Texture = 3 };
    using EndAction = std::function<void()>;

    BaseAssetLoaderIngames() = default;
    BaseAssetLoaderIngames(const BaseAssetLoaderIngames&) = delete;
    BaseAssetLoaderIngames& operator=(const BaseAssetLoaderIngames&) = delete;
    virtual ~BaseAssetLoaderIngames() { Clear(); }

    void LoadAsset(const std::string& res_name, IngameAssetType type, bool use_async, int32_t save_type,
                   bool parse_attached_script);
    // Awaits the full name unless the bundle (and its base bundle) are cached; false when nothing is awaited anew.
    bool NeedCaching(const std::string& full_name);
    void AttachProgress(const AssetDownloadChecker::ProgressObserver& callback_progress);
    void SetEndAction(EndAction action) { m_callbackEnd = std::move(action); }
    void ExecuteEnd();
    void Clear();

    const std::vector<std::string>& awaited() const { return m_listPreDownload; }

    void OnLoaded_Tex(bool is_default, const std::string& res_name, const AssetPtr& img);
    void OnLoaded_GameObj(bool is_default, const std::string& res_name, const AssetPtr& obj);
    void OnLoaded_Scene(const std::string& name);

private:
    engine::Routine DelayedFunc();
    void Answered(const std::string& full_name);

    std::vector<std::string> m_listPreDownload;
    std::vector<std::pair<IngameAssetType, std::string>> m_listCaching;
    EndAction m_callbackEnd;
    engine::Coroutine m_enumDelayed;
    bool m_delayedRunning = false;
    AssetDownloadChecker m_progress;
};

}  // namespace YARQAssets
