#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace bundles {

// The kinds of asset a bundle holds; each lives in the bundle folder of its kind.
enum class AssetKind { Texture, Template, Text, AudioClip, AnimationClip, Material };

// The folder of a kind inside a bundle ("textures", "templates", ...) and its file extension.
std::string_view KindFolder(AssetKind kind);
std::string_view KindExtension(AssetKind kind);

// One asset loaded from a bundle. Headless, a texture is a handle (its name and size), a
// template an object tree, a material its JSON description. An asset whose bundle was
// unloaded together with its objects reads as missing (alive() is false).
struct BundleAsset {
    AssetKind kind = AssetKind::Texture;
    std::string name;
    int width = 0;   // textures
    int height = 0;  // textures
    std::shared_ptr<const engine::Template> objectTemplate;
    std::string text;
    engine::AudioClipPtr audioClip;
    engine::AnimationClip animationClip;
    std::shared_ptr<const engine::Json> material;
    // A template's prepared copy, its script data applied (the manager's script-data clones).
    engine::Ref<engine::GameObject> clone;

    bool alive() const { return !m_unloaded; }
    // An object template carrying the widget toolkit's atlas component.
    bool HasAtlas() const;

private:
    friend class AssetBundle;
    bool m_unloaded = false;
};

using AssetPtr = std::shared_ptr<const BundleAsset>;

}  // namespace bundles
