#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/bundles/AssetCallbacks.h"
#include "content/versions/AssetEnum.h"
#include "platform/engine/Callback.h"

// The game-side front of the resources: the textures and object templates the game shows,
// asked for by short names (resolved through the asset lookup table, requested once per name
// and remembered), built-in resources by path (optionally kept), the bytes of the table
// archive to load, and the clearing of everything kept.
class ResourceManager {
public:
    using Bytes = std::vector<uint8_t>;
    using AssetPtr = YARQAssets::AssetPtr;
    using RequestCallback = Callback<void(bool is_default, const std::string& name, AssetEnum kind, const AssetPtr& obj)>;

    struct AssetbundleInfos {
        std::string m_Name;
        std::string m_ReturnName;
        std::string m_DefaultName;
        AssetEnum m_AssetBundleType = AssetEnum::None;
        bool m_isDefault = true;
        AssetPtr m_Obj;
        std::vector<RequestCallback> m_CallBack;
    };

    static void GetCatBody(const std::string& name, const RequestCallback& callback);
    static void GetCatHand(const std::string& name, const RequestCallback& callback);
    static void GetCatHead(const std::string& name, const RequestCallback& callback);
    static void GetCatNeck(const std::string& name, const RequestCallback& callback);
    static void GetCatFace(const std::string& name, const RequestCallback& callback);
    static void GetCatCooking(const std::string& name, const RequestCallback& callback);
    static void GetCookingIcon(const std::string& name, const RequestCallback& callback);
    static void GetStage(const std::string& name, const RequestCallback& callback);
    static void GetRestUpgradeIcon(const std::string& name, const RequestCallback& callback);
    static void GetStageImage(const std::string& name, const RequestCallback& callback);

    // The asset a typed request of that short name would be answered with at once (loaded, no
    // answers waiting for it), or nullptr: a caller answers itself without making a callback.
    static const AssetPtr* HeldAsset(const std::string& name);
    // Whether a typed request of that short name would be answered empty at once: the name was
    // answered empty before, and the asset manager still holds nothing to answer from. A caller
    // answers itself without making a callback.
    static bool KnownMissing(const std::string& name);

    static void AssetBundleLoad(const std::string& name, AssetEnum type, const RequestCallback& callback,
                                bool is_first, bool parse_attached_script, const std::string& defaultID,
                                const std::string& return_name, bool default_first);
    static void LoadVolatileAssetBundle(const std::string& name, AssetEnum type, int32_t save_type,
                                        const RequestCallback& callback, bool load_first, bool parse_attached_script,
                                        const std::string& defaultID, const std::string& return_name);
    static void AssetBundleCancelReserve(const std::string& name, AssetEnum type, const RequestCallback& callback);

    // The built-in resource at path: a kept one when there is one, else loaded (and kept when
    // save is true); nothing for an empty path or a missing resource.
    static std::shared_ptr<const Bytes> Load(const std::string& path, bool save);
    // The built-in object template at path, as the default object of a request.
    static AssetPtr LoadDefault(const std::string& path);
    // The table archive: the cached download of the current archive version when the version
    // is above the built-in one, the stored name is a number and its file exists, else the
    // built-in "Data/table", else nothing.
    static std::optional<Bytes> GetCacheData();
    // The cached archive did not load: its file is removed and the archive version goes back
    // to the built-in one, so the next start downloads it again.
    static void DiscardCacheData();
    // Empties the kept resources and both request tables, then clears the asset manager.
    static void Clear();
    static void ClearOutgameAssets(const std::vector<std::string>& list_assets);
    static void ClearAssets(const std::vector<std::string>& list_using_bundles);

    static const std::map<std::string, AssetbundleInfos>& requests() { return m_AssetBundleLoadObject; }

private:
    static void LoadAssetData(const std::string& name, AssetEnum type, int32_t save_flag, bool load_first,
                              bool parse_attached_script);
    static void OnCompleteAssetBundleLoad(bool is_default, const std::string& name, const AssetPtr& obj);
    // A request of that full name, without a stand-in, would be answered empty at once (see
    // m_Missing).
    static bool AnswersEmptyAtOnce(const std::string& name);

    static inline std::unordered_map<std::string, std::shared_ptr<const Bytes>> m_LoadObjects;
    static inline std::map<std::string, AssetbundleInfos> m_AssetBundleLoadObject;
    static inline std::map<std::string, AssetbundleInfos> m_VolatileAssetBundleLoadObject;
    // Full names answered empty from within their request while the asset manager held nothing
    // to answer from (the data lacks them). Asked again while it still holds nothing and no
    // request of the name waits, they are answered empty at once, as the manager would answer.
    static inline std::unordered_set<std::string> m_Missing;
};
