#pragma once
#include <string>
#include <vector>

#include "platform/bundles/BundleAsset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace YARQAssets {

// The script data of a bundle template: the roots that child paths start from, the JSON text
// and the assets carried with it (found by their names).
class AssetBundleEtcData : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> objLists;
    std::string ScriptData;
    std::vector<bundles::AssetPtr> objAttached;

    template <class Self = AssetBundleEtcData>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("objLists", &Self::objLists),
                                 engine::F("ScriptData", &Self::ScriptData));
    }
};

// Assets carried by a template for code that asks for them.
class AssetBundleAttachedData : public engine::Behaviour {
public:
    std::vector<bundles::AssetPtr> objAttached;
    const std::vector<bundles::AssetPtr>& GetAttachedAssetData() const { return objAttached; }
};

class AssetBundleNamedStringData : public engine::Behaviour {
public:
    std::string m_strName;
    std::string m_stringData;

    const std::string& GetName() const { return m_strName; }
    const std::string& GetAttachedAssetData() const { return m_stringData; }

    template <class Self = AssetBundleNamedStringData>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("m_strName", &Self::m_strName),
                                 engine::F("m_stringData", &Self::m_stringData));
    }
};

class AssetBundleStringData : public engine::Behaviour {
public:
    std::string m_stringData;

    const std::string& GetAttachedAssetData() const { return m_stringData; }

    template <class Self = AssetBundleStringData>
    static constexpr auto Fields() { return engine::FieldList(engine::F("m_stringData", &Self::m_stringData)); }
};

}  // namespace YARQAssets
