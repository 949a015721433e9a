/*
 * Hands a loaded asset to the callbacks waiting for it, going through one typed list per request
 * kind. Execute offers the asset to all the lists, and ExecuteList picks the entries by resource
 * name, except that scene entries match any name. A served entry is gone from its list, so each
 * callback gets one answer per registration.
 */
#include "content/bundles/ProcessData.h"

namespace YARQAssets {

std::shared_ptr<ProcessData> ProcessData::GetEmpty(const std::string& asset_name, const std::string& source_asset_name,
                                                   bool use_async_load) {
    auto data = std::make_shared<ProcessData>();
    data->bundleName = asset_name;
    data->sourceBundleName = source_asset_name;
    data->useAsyncLoad = use_async_load;
    return data;
}

template <class Tag>
void ProcessData::ExecuteList(const std::string& res_name, const AssetPtr& asset) {
    auto& list = GetCallbackList<Tag>();
    // Each matching entry is taken out before it is called, so a callback may add or cancel
    // requests; entries added meanwhile wait for a later answer.
    size_t matches = 0;
    for (const auto& entry : list)
        if (Tag::type == ResType::Scene || entry.res_name == res_name) ++matches;
    for (; matches > 0; --matches) {
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const auto& e) { return Tag::type == ResType::Scene || e.res_name == res_name; });
        // A callback may have cancelled entries that were counted: with three matches and one
        // cancelled by the first callback, the third round finds none and stops here.
        if (it == list.end()) return;
        CallbackData<Tag> entry = std::move(*it);
        list.erase(it);
        // Only some request kinds have an Accepts test. An entry whose test fails has already been
        // removed and is dropped without a call.
        if constexpr (requires { Tag::Accepts(asset); }) {
            if (!Tag::Accepts(asset)) continue;
        }
        Tag::Deliver(entry.callback, entry.file_name, asset);
    }
}

// One name can be awaited under several kinds, so no list is skipped after a match.
void ProcessData::Execute(const std::string& res_name, const AssetPtr& asset) {
    ExecuteList<AniRequest>(res_name, asset);
    ExecuteList<GameObjectRequest>(res_name, asset);
    ExecuteList<ImageRequest>(res_name, asset);
    ExecuteList<SoundRequest>(res_name, asset);
    ExecuteList<SceneRequest>(res_name, asset);
    ExecuteList<AtlasRequest>(res_name, asset);
    ExecuteList<TextRequest>(res_name, asset);
    ExecuteList<MaterialRequest>(res_name, asset);
}

bool ProcessData::IsExistDelegate() const {
    return std::apply([](const auto&... lists) { return (!lists.empty() || ...); }, m_callbacks);
}

// Can be called again or before any bundle was set, since an empty pointer is passed over.
void ProcessData::ClearBundle() {
    if (assetBundle) assetBundle->Unload(false);
    assetBundle.reset();
}

}  // namespace YARQAssets
