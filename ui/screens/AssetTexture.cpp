/*
 * Hides the widget and shows the placeholder before asking, then undoes both in the callback,
 * which checks the answer's object and kind, not its success flag.
 */
#include "ui/screens/AssetTexture.h"

#include "core/helpers/GameObjectUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Texture.h"

void AssetTexture::Request(Getter get, const std::string& name, widgets::Texture* texture,
                           engine::GameObject* placeholder) {
    GameObjectUtility::SafeSetActive(texture, false);
    GameObjectUtility::SafeSetActive(placeholder, true);
    if (!texture) return;
    // The answer may come after the screen is gone, so the callback holds Refs and tests the
    // widget again.
    const engine::Ref<widgets::Texture> target(texture);
    const engine::Ref<engine::GameObject> fallback(placeholder);
    get(name, {texture, [target, fallback](bool, const std::string&, AssetEnum, const ResourceManager::AssetPtr& obj) {
            widgets::Texture* shown = target.get();
            if (!shown || !obj || obj->kind != bundles::AssetKind::Texture) return;
            // Picture first, then activation, so the widget does not appear with its former
            // texture.
            shown->mainTexture = obj->name;
            shown->MarkAsChanged();
            GameObjectUtility::SafeSetActive(shown, true);
            GameObjectUtility::SafeSetActive(fallback, false);
        }});
}
