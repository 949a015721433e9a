#pragma once
#include <string>

#include "platform/bundles/BundleAsset.h"
#include "platform/engine/JsonCodec.h"
#include "platform/engine/ScriptDataCodec.h"

namespace YARQAssets {

// A component field holding an asset from the bundles by name: a texture, audio clip,
// animation clip or font. Script data fills it from a carried asset, or defers it to a loader.
template <engine::ScriptAssetKind Kind>
struct AssetField {
    static constexpr engine::ScriptAssetKind scriptAssetKind = Kind;
    using Ptr = bundles::AssetPtr;

    std::string name;
    Ptr asset;
};

using TextureField = AssetField<engine::ScriptAssetKind::Texture>;
using AudioClipField = AssetField<engine::ScriptAssetKind::AudioClip>;
using AnimationClipField = AssetField<engine::ScriptAssetKind::AnimationClip>;
using FontField = AssetField<engine::ScriptAssetKind::Font>;

}  // namespace YARQAssets

// In scenes and templates an asset field is written as the asset's name.
template <engine::ScriptAssetKind Kind>
struct engine::JsonCodec<YARQAssets::AssetField<Kind>> {
    static void Read(const Json& j, YARQAssets::AssetField<Kind>& v, LoadContext& ctx) {
        if (j.is_string()) v.name = j.get<std::string>();
        else ctx.Error("expected an asset name");
    }
    static Json Write(const YARQAssets::AssetField<Kind>& v, SaveContext&) { return v.name; }
};
