/*
 * Turns the JSON text carried by a template into live components. CheckScriptData finds the data
 * component, ApplyScriptData checks and parses its text and gathers roots and carried assets, and
 * ParseScriptData adds the components and then fills their fields. ReaderContext is what the field
 * readers use to resolve object paths and carried assets, or to defer an asset to the caller's
 * list. Deferred entries are completed later, one by one, through ApplyLoadedAsset.
 */
#include "content/versions/AssetIOUtil.h"


#include "core/numbers/IntegerText.h"
#include "platform/engine/JsonParser.h"
#include "platform/engine/Log.h"
#include "platform/engine/ScriptDataCodec.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace YARQAssets {

namespace {

bool KindMatches(engine::ScriptAssetKind kind, const bundles::BundleAsset& asset) {
    switch (kind) {
        case engine::ScriptAssetKind::Texture: return asset.kind == bundles::AssetKind::Texture;
        case engine::ScriptAssetKind::AudioClip: return asset.kind == bundles::AssetKind::AudioClip;
        case engine::ScriptAssetKind::AnimationClip: return asset.kind == bundles::AssetKind::AnimationClip;
        case engine::ScriptAssetKind::Font: return false;  // bundles carry no fonts
    }
    return false;
}

// Keeps references to the roots and the map, so it must not outlive them; ParseScriptData uses it
// as a local. The owner must be set before each component is read, because Defer stores it as the
// target.
class ReaderContext final : public engine::ScriptDataContext {
public:
    ReaderContext(const std::vector<engine::GameObject*>& roots, const AssetIOUtil::AttachedMap& attached,
                  PostLoadingAssetList* deferred)
        : m_roots(roots), m_attached(attached), m_deferred(deferred) {}

    engine::GameObject* ObjectAt(std::string_view path) const override {
        return AssetIOUtil::GetTargetObjectByPath(m_roots, path);
    }
    std::any CarriedAsset(std::string_view name) const override {
        // The map's transparent comparator allows a lookup by string_view without building a
        // string. An empty result means no carried asset has that name.
        auto it = m_attached.find(name);
        if (it == m_attached.end()) return {};
        return it->second;
    }
    void Defer(engine::ScriptAssetKind kind, const std::string& assetName, const std::string& fieldName, int number,
               std::function<void(const std::any&)> assign) override {
        // Without a list the request is dropped and the field keeps its value.
        if (!m_deferred) return;
        m_deferred->push_back({kind, assetName, engine::Ref<engine::Component>(owner), fieldName, number, std::move(assign)});
    }
    void Error(const std::string& message) override { engine::Log::Error("script data: " + message); }

private:
    const std::vector<engine::GameObject*>& m_roots;
    const AssetIOUtil::AttachedMap& m_attached;
    PostLoadingAssetList* m_deferred;
};

// Parses the text, refusing one nested deeper than the cap; discarded, with an error, on any fault.
engine::Json ParseCapped(const std::string& text) {
    std::string error;
    engine::Json json = engine::ParseJson(text, &error, AssetIOUtil::kMaxScriptDataDepth);
    if (json.is_discarded()) engine::Log::Error("script data: " + error);
    return json;
}

}  // namespace

bool AssetIOUtil::CheckScriptData(PostLoadingAssetList* list, engine::GameObject* root) {
    if (!root) return false;
    return ApplyScriptData(list, root->GetComponent<AssetBundleEtcData>());
}

// The first root that has a data component decides the result; later roots are not tried, even if
// applying that one returns false.
bool AssetIOUtil::CheckScriptData(PostLoadingAssetList* list, const std::vector<engine::GameObject*>& roots) {
    for (engine::GameObject* root : roots)
        if (root)
            if (auto* data = root->GetComponent<AssetBundleEtcData>()) return ApplyScriptData(list, data);
    return false;
}

// A text that is too long, does not parse or is not an object returns early and leaves the data
// component in place. Past those checks it is destroyed, even when there are no roots and the
// result is false.
bool AssetIOUtil::ApplyScriptData(PostLoadingAssetList* list, AssetBundleEtcData* data_script) {
    if (!data_script) return false;
    // Checked before parsing, so an oversized text costs no parse.
    if (data_script->ScriptData.size() > kMaxScriptDataBytes) {
        engine::Log::Error("script data: " + std::to_string(data_script->ScriptData.size()) + " bytes, more than " +
                           std::to_string(kMaxScriptDataBytes));
        return false;
    }
    const engine::Json json = ParseCapped(data_script->ScriptData);
    if (!json.is_object()) return false;
    AttachedMap attached;
    for (const bundles::AssetPtr& asset : data_script->objAttached)
        if (asset) attached.emplace(asset->name, asset);  // the first of a name wins
    std::vector<engine::GameObject*> roots;
    // Null roots are kept as well, because paths address roots by position; dropping one would
    // shift every index after it.
    for (const auto& root : data_script->objLists) roots.push_back(root.get());
    const bool applied = !roots.empty();
    if (applied) ParseScriptData(list, json, roots, attached);
    engine::DestroyImmediate(data_script);
    return applied;
}

// Works in two passes over the same JSON. Entries with an unknown type, a missing part or a path
// that leads nowhere are skipped singly, without stopping the rest.
void AssetIOUtil::ParseScriptData(PostLoadingAssetList* list, const engine::Json& script_data,
                                  const std::vector<engine::GameObject*>& roots, const AttachedMap& dic_attached) {
    struct Added {
        engine::Ref<engine::Component> component;
        const engine::TypeInfo* type;
        const engine::Json* data;
    };
    std::vector<Added> added;
    for (auto it = script_data.begin(); it != script_data.end(); ++it) {
        const std::string& key = it.key();
        // Text after '#' is not part of the type name, so "Foo" and "Foo#2" are distinct keys that
        // both add a Foo. Without a '#', find returns npos and substr keeps the whole key.
        const engine::TypeInfo* type = engine::TypeRegistry::Find(std::string_view(key).substr(0, key.find('#')));
        if (!type || !type->create) continue;
        const engine::Json& value = it.value();
        if (!value.is_object() || !value.contains("pos") || !value.contains("data") || !value["pos"].is_string()) continue;
        engine::GameObject* target = GetTargetObjectByPath(roots, value["pos"].get<std::string>());
        if (!target) continue;
        engine::Component* component = target->AddComponent(*type);
        if (!dynamic_cast<engine::Behaviour*>(component)) continue;
        // Stores a pointer into script_data, which must stay unchanged until the second pass ends.
        added.push_back({component, type, &value["data"]});
    }
    // Every component exists before any field is filled, so references between them resolve.
    ReaderContext ctx(roots, dic_attached, list);
    for (const Added& entry : added) {
        // The Ref is tested again because a component may have gone since the first pass.
        if (!entry.component || !entry.type->readScriptFields) continue;
        ctx.owner = entry.component.get();
        // Nesting is counted afresh for each component.
        ctx.depth = 0;
        entry.type->readScriptFields(*entry.component, *entry.data, ctx);
    }
}

// The first number picks a root and each later one a child, with either slash as separator. For
// "1/0", part "1" selects roots[1], the prefix is cut to "0", and that root's first child is
// returned because no slash follows.
engine::GameObject* AssetIOUtil::GetTargetObjectByPath(const std::vector<engine::GameObject*>& roots, std::string_view path) {
    if (path.empty()) return nullptr;
    engine::GameObject* current = nullptr;
    bool first = true;
    while (true) {
        const size_t slash = path.find_first_of("/\\");
        const std::string_view part = path.substr(0, slash);
        int index = -1;
        if (!IntegerText::TryRead(part, index) || index < 0) return nullptr;
        if (first) {
            if (size_t(index) >= roots.size() || !roots[size_t(index)]) return nullptr;
            current = roots[size_t(index)];
            first = false;
        } else {
            // The index is known not to be negative here, so only the upper bound is left to
            // check.
            if (index >= current->transform().childCount()) return nullptr;
            current = &current->transform().GetChild(index)->gameObject();
        }
        if (slash == std::string_view::npos) return current;
        path.remove_prefix(slash + 1);
    }
}

// Any mismatch leaves the field as it is. The setter receives a std::any holding an AssetPtr, the
// same content CarriedAsset returns.
void AssetIOUtil::ApplyLoadedAsset(const PostLoadingAssetInfo& target, const bundles::AssetPtr& loaded_asset) {
    if (!loaded_asset || !target.variable || !target.assign) return;
    if (!KindMatches(target.asset_type, *loaded_asset)) return;
    target.assign(loaded_asset);
}

bool AssetIOUtil::IsPostLoadingType(engine::ScriptAssetKind type) {
    return type != engine::ScriptAssetKind::Font;
}

// The parser's result is not examined: text that leaves c untouched yields all four channels at
// zero. The vector and rectangle readers below follow the same pattern, starting from a
// default-constructed value.
engine::Color AssetIOUtil::GetColor(std::string_view data) {
    engine::Color c{0, 0, 0, 0};
    engine::scriptdata::ParseColor(data, c);
    return c;
}

engine::Vector2 AssetIOUtil::GetVector2(std::string_view data) {
    engine::Vector2 v;
    engine::scriptdata::ParseVector2(data, v);
    return v;
}

engine::Vector3 AssetIOUtil::GetVector3(std::string_view data) {
    engine::Vector3 v;
    engine::scriptdata::ParseVector3(data, v);
    return v;
}

engine::Vector4 AssetIOUtil::GetVector4(std::string_view data) {
    engine::Vector4 v;
    engine::scriptdata::ParseVector4(data, v);
    return v;
}

engine::Rect AssetIOUtil::GetRect(std::string_view data) {
    engine::Rect r;
    engine::scriptdata::ParseRect(data, r);
    return r;
}

}  // namespace YARQAssets
