/*
 * Gives the folder and extension that spell each asset kind's path in a bundle, and tells whether
 * a template carries an atlas.
 */
#include "platform/bundles/BundleAsset.h"

#include "platform/engine/Json.h"

namespace bundles {

std::string_view KindFolder(AssetKind kind) {
    switch (kind) {
        case AssetKind::Texture: return "textures";
        case AssetKind::Template: return "templates";
        case AssetKind::Text: return "texts";
        case AssetKind::AudioClip: return "audio";
        case AssetKind::AnimationClip: return "animations";
        case AssetKind::Material: return "materials";
    }
    return "";
}

std::string_view KindExtension(AssetKind kind) { return kind == AssetKind::Text ? ".txt" : ".json"; }

bool BundleAsset::HasAtlas() const {
    if (!objectTemplate) return false;
    // A missing "components" reads as an empty array, so the answer is false. value() returns a
    // copy, which the const reference keeps alive through the loop.
    const engine::Json& components = objectTemplate->tree().value("components", engine::Json::array());
    if (!components.is_array()) return false;
    for (const engine::Json& component : components)
        if (component.is_object() && component.value("type", std::string()) == "UIAtlas") return true;
    return false;
}

}  // namespace bundles
