#include "core/helpers/ExtensionFunction.h"
#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/Utility.h"

void GameObjectUtility::OnClick(engine::GameObject* go, ObjectHandler callback, bool) {
    SafeSetClickEvent(go, std::move(callback));
}

void GameObjectUtility::SafeSetFOV(widgets::Camera* cam, float fov) {
    if (engine::IsAlive(cam)) cam->fieldOfView = fov;
}

void GameObjectUtility::SafeText(widgets::Label* label, std::string_view text) {
    if (engine::IsAlive(label)) label->SetText(text);
}

void GameObjectUtility::SafeTextFormat(widgets::Label* label, std::string_view msg, std::span<const FormatArg> objs) {
    if (engine::IsAlive(label)) label->SetText(Utility::SafeStringFormat(msg, objs));
}

void GameObjectUtility::SafeValue(widgets::ProgressBar* progressBar, float value) {
    if (engine::IsAlive(progressBar)) progressBar->SetValue(value);
}

void GameObjectUtility::SafeMainTexture(widgets::Texture* texture, std::string_view mainTexture) {
    if (engine::IsAlive(texture) && !mainTexture.empty()) texture->SetMainTexture(mainTexture);
}

void GameObjectUtility::SafeSpriteName(widgets::Sprite* sprite, std::string_view name) {
    if (engine::IsAlive(sprite)) sprite->SetSpriteName(name);
}
