/*
 * Collects the requests made against one bundle. AddCallback records both the resource to load and
 * the callback to answer, in separate containers: listResNames drives the loading, while
 * m_callbacks, a tuple with one list per request tag, drives the delivery in Execute. The tag type
 * selects the list at compile time, so callbacks of different signatures are kept without casts.
 */
#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/bundles/AssetCallbacks.h"
#include "platform/bundles/AssetBundle.h"

namespace YARQAssets {

// The waiting requests of one bundle: what to load from it, in request order, and the
// callbacks waiting for each resource.
class ProcessData {
public:
    template <class Tag>
    struct CallbackData {
        typename Tag::Cb callback;
        std::string res_name;   // the resource name
        std::string file_name;  // the full name requested
    };

    bool useAsyncLoad = false;
    std::string bundleName;
    std::string sourceBundleName;
    std::shared_ptr<bundles::AssetBundle> assetBundle;
    std::vector<std::pair<std::string, ResType>> listResNames;

    static std::shared_ptr<ProcessData> GetEmpty(const std::string& asset_name, const std::string& source_asset_name,
                                                 bool use_async_load);

    // The resource is listed before the callback is tested, so a request without a callback still
    // has its asset loaded. A repeated pair of callback and resource name is ignored even if
    // file_name differs; the first full name is the one reported.
    template <class Tag>
    void AddCallback(const typename Tag::Cb& callback, const std::string& res_name, const std::string& file_name) {
        AddResName<Tag>(res_name);
        if (!callback) return;
        auto& list = GetCallbackList<Tag>();
        for (const auto& entry : list)
            if (entry.callback == callback && entry.res_name == res_name) return;
        list.push_back({callback, res_name, file_name});
    }

    // Removes only the callback. The name stays in listResNames, so the resource remains listed
    // for loading.
    template <class Tag>
    void CancelCallback(const typename Tag::Cb& callback, const std::string& res_name) {
        auto& list = GetCallbackList<Tag>();
        std::erase_if(list, [&](const auto& e) { return e.callback == callback && e.res_name == res_name; });
    }

    // A name is listed once per type: asking twice for the same image gives one entry, while the
    // same name under another type gets its own. Scenes are appended every time, duplicates
    // included.
    template <class Tag>
    void AddResName(const std::string& res_name) {
        const std::pair<std::string, ResType> entry{res_name, Tag::type};
        if (Tag::type == ResType::Scene || std::find(listResNames.begin(), listResNames.end(), entry) == listResNames.end())
            listResNames.push_back(entry);
    }

    template <class Tag>
    std::vector<CallbackData<Tag>>& GetCallbackList() {
        // Lookup by type compiles only while the tuple holds exactly one list for the tag, so a
        // new request tag needs its own list in m_callbacks.
        return std::get<std::vector<CallbackData<Tag>>>(m_callbacks);
    }

    // Delivers one loaded asset (or none) to the callbacks waiting for that resource name.
    void Execute(const std::string& res_name, const AssetPtr& asset);
    // Looks at waiting callbacks only; names in listResNames do not count.
    bool IsExistDelegate() const;

    void SetData(std::shared_ptr<bundles::AssetBundle> bundle) { assetBundle = std::move(bundle); }
    // Releases the stored bundle, keeping the objects loaded from it.
    void ClearBundle();

private:
    template <class Tag>
    void ExecuteList(const std::string& res_name, const AssetPtr& asset);

    std::tuple<std::vector<CallbackData<AniRequest>>, std::vector<CallbackData<GameObjectRequest>>,
               std::vector<CallbackData<ImageRequest>>, std::vector<CallbackData<SoundRequest>>,
               std::vector<CallbackData<SceneRequest>>, std::vector<CallbackData<AtlasRequest>>,
               std::vector<CallbackData<TextRequest>>, std::vector<CallbackData<MaterialRequest>>>
        m_callbacks;
};

}  // namespace YARQAssets
