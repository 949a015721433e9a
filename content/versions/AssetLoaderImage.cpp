/*
 * Requests one named image through AssetManager and shows it in a texture widget when the callback
 * delivers it. The requested name stays in m_filename, which is also the key for cancelling, so a
 * new request or destruction first goes through Clear.
 */
#include "content/versions/AssetLoaderImage.h"

#include "content/bundles/AssetManager.h"
#include "platform/widgets/Panel.h"

namespace YARQAssets {

void AssetLoaderImage::Awake() {
    if (!texTarget) texTarget = GetComponent<widgets::Texture>();
    if (texTarget)
        if (auto* panel = texTarget->GetComponentInParent<widgets::Panel>()) m_objPanel = &panel->gameObject();
}

void AssetLoaderImage::SetUIImageNoDefault(const std::string& name, int32_t save_type, bool load_first,
                                           bool update_immediately, bool makepixel) {
    // Must run before m_filename is overwritten, because the cancel needs the old name. Passing
    // false keeps the previous picture on the widget until the new result arrives.
    Clear(false);
    m_filename = name;
    m_updateImmediately = update_immediately;
    m_isMakePixel = makepixel;
    AssetManager::Instance().LoadImage(name, save_type, delegateImageLoading::Of<&AssetLoaderImage::OnResCallbackImg>(this),
                                       load_first, true);
}

void AssetLoaderImage::Clear(bool clear_target) {
    // With no name held nothing is cancelled, and even clear_target leaves the texture as it is.
    if (m_filename.empty()) return;
    m_assetType = AssetEnum::None;
    if (AssetManager* assets = AssetManager::Instance_noneCreate())
        assets->CancelReserve<ImageRequest>(m_filename, delegateImageLoading::Of<&AssetLoaderImage::OnResCallbackImg>(this));
    m_filename.clear();
    if (clear_target && texTarget) texTarget->SetMainTexture("");
}

void AssetLoaderImage::OnResCallbackImg(bool, const std::string&, const AssetPtr& tex) {
    if (!texTarget) return;
    if (!tex) {
        // A null asset hides the whole widget object; a later successful load activates it again.
        texTarget->gameObject().SetActive(false);
        return;
    }
    texTarget->gameObject().SetActive(true);
    if (m_updateImmediately && m_objPanel) m_objPanel->SendMessage("FillAllDrawCalls");
    texTarget->SetMainTexture(tex->name);
    if (m_isMakePixel) texTarget->SetDimensions(float(tex->width), float(tex->height));
}

void AssetLoaderImage::OnDestroy() { Clear(false); }

}  // namespace YARQAssets
