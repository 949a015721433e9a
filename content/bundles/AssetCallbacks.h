#pragma once
#include <optional>
#include <string>

#include "platform/engine/Callback.h"
#include "platform/bundles/BundleAsset.h"

namespace YARQAssets {

using bundles::AssetPtr;

// The answers of the asset requests; each compares equal for the same operation on the same
// target, so a request can be withdrawn with a freshly made callback.
using delegateImageLoading = Callback<void(bool is_default, const std::string& name, const AssetPtr& img)>;
using delegateGameObjectLoading = Callback<void(bool is_default, const std::string& name, const AssetPtr& obj)>;
using delegateSoundLoading = Callback<void(const std::string& name, const AssetPtr& clip)>;
using delegateAniLoading = Callback<void(const std::string& name, const AssetPtr& clip)>;
using delegateAtlasLoading = Callback<void(const AssetPtr& atlas)>;
using delegateTextLoading = Callback<void(const std::optional<std::string>& data)>;
using delegateSceneLoading = Callback<void(const std::string& data)>;
using delegateMaterialLoading = Callback<void(bool is_default, const std::string& name, const AssetPtr& mat)>;
// Download observer: (bundle name, fraction 0 to 1).
using delegateProgress = Callback<void(const std::string& bundle_name, float fraction)>;

// What a recorded resource name is loaded as.
enum class ResType { AnimationClip, GameObject, Texture, AudioClip, Scene, Atlas, Text, Material };

// One tag per request kind: its callback type, what it loads, and how an answer is delivered.
// The order of the tags is the order in which a load delivers to the kinds.
struct AniRequest {
    using Cb = delegateAniLoading;
    static constexpr ResType type = ResType::AnimationClip;
    static void Deliver(const Cb& cb, const std::string& file, const AssetPtr& a) {
        cb(file, a && a->kind == bundles::AssetKind::AnimationClip ? a : nullptr);
    }
};
struct GameObjectRequest {
    using Cb = delegateGameObjectLoading;
    static constexpr ResType type = ResType::GameObject;
    static void Deliver(const Cb& cb, const std::string& file, const AssetPtr& a) {
        cb(false, file, a && a->kind == bundles::AssetKind::Template ? a : nullptr);
    }
};
struct ImageRequest {
    using Cb = delegateImageLoading;
    static constexpr ResType type = ResType::Texture;
    static void Deliver(const Cb& cb, const std::string& file, const AssetPtr& a) {
        cb(false, file, a && a->kind == bundles::AssetKind::Texture ? a : nullptr);
    }
};
struct SoundRequest {
    using Cb = delegateSoundLoading;
    static constexpr ResType type = ResType::AudioClip;
    static void Deliver(const Cb& cb, const std::string& file, const AssetPtr& a) {
        cb(file, a && a->kind == bundles::AssetKind::AudioClip ? a : nullptr);
    }
};
struct SceneRequest {
    using Cb = delegateSceneLoading;
    static constexpr ResType type = ResType::Scene;
    static void Deliver(const Cb& cb, const std::string& file, const AssetPtr&) { cb(file); }
};
struct AtlasRequest {
    using Cb = delegateAtlasLoading;
    static constexpr ResType type = ResType::Atlas;
    // Called only with an object template carrying an atlas.
    static bool Accepts(const AssetPtr& a) { return a && a->HasAtlas(); }
    static void Deliver(const Cb& cb, const std::string&, const AssetPtr& a) { cb(a); }
};
struct TextRequest {
    using Cb = delegateTextLoading;
    static constexpr ResType type = ResType::Text;
    static void Deliver(const Cb& cb, const std::string&, const AssetPtr& a) {
        cb(a && a->kind == bundles::AssetKind::Text ? std::optional<std::string>(a->text) : std::nullopt);
    }
};
struct MaterialRequest {
    using Cb = delegateMaterialLoading;
    static constexpr ResType type = ResType::Material;
    static void Deliver(const Cb& cb, const std::string& file, const AssetPtr& a) {
        cb(false, file, a && a->kind == bundles::AssetKind::Material ? a : nullptr);
    }
};

}  // namespace YARQAssets
