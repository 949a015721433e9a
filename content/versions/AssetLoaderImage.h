#pragma once
#include <cstdint>
#include <string>

#include "content/bundles/AssetCallbacks.h"
#include "content/versions/AssetEnum.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Texture.h"

namespace YARQAssets {

// Shows an image from the bundles in a texture widget: the widget is hidden while no image
// is there; pixel-perfect sizing makes the widget the texture's size.
class AssetLoaderImage : public engine::Behaviour {
public:
    engine::Ref<widgets::Texture> texTarget;
    std::string m_filename;
    bool m_isMakePixel = false;
    engine::Ref<engine::GameObject> m_objPanel;
    bool m_updateImmediately = false;
    AssetEnum m_assetType = AssetEnum::None;

    template <class Self = AssetLoaderImage>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("texTarget", &Self::texTarget),
                                 engine::F("m_isMakePixel", &Self::m_isMakePixel),
                                 engine::F("m_updateImmediately", &Self::m_updateImmediately));
    }

    void Awake() override;
    void SetUIImageNoDefault(const std::string& name, int32_t save_type, bool load_first, bool update_immediately,
                             bool makepixel);
    void Clear(bool clear_target);
    void OnResCallbackImg(bool is_default, const std::string& fullname, const AssetPtr& tex);
    void OnDestroy() override;
};

}  // namespace YARQAssets
