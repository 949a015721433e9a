/*
 * Projects a world point through the main camera into viewport space, then back out through the
 * interface camera to a position for interface objects. The boolean result speaks only of the main
 * camera's view, not of whether the second step worked. The last method builds an invite address
 * and hands it to the share call.
 */
#include "core/helpers/UIUtility.h"
#include "core/helpers/Utility.h"
#include "platform/engine/Log.h"

bool UIUtility::GetPosViewportPoint(const engine::Vector3& pos, engine::Vector3& screenPos) {
    widgets::Camera* main = widgets::Camera::main();
    if (!main) {
        screenPos = engine::Vector3::zero();
        return false;
    }
    screenPos = main->WorldToViewportPoint(pos);
    return screenPos.x >= 0 && screenPos.x <= 1 && screenPos.y >= 0 && screenPos.y <= 1;
}

engine::Vector3 UIUtility::Get3DPostoWorldPoint(const engine::Vector3& pos) {
    engine::Vector3 uiPos;
    engine::Vector3 screenPos;
    Get3DPostoWorldPoint2(pos, uiPos, screenPos);
    return uiPos;
}

bool UIUtility::Get3DPostoWorldPoint2(const engine::Vector3& pos, engine::Vector3& uiPos, engine::Vector3& screenPos) {
    // Without a main camera screenPos is zero here, so the mapping below goes on with viewport
    // corner (0, 0) and only the false result tells.
    const bool onScreen = GetPosViewportPoint(pos, screenPos);
    widgets::Camera* ui = interfaceCamera ? interfaceCamera() : nullptr;
    if (!ui) {
        engine::Log::Error("UIUtility: no interface camera to map a world point onto the screen");
        uiPos = engine::Vector3::zero();
        return onScreen;
    }
    uiPos = ui->ViewportToWorldPoint(screenPos);
    // The depth from the camera mapping is dropped, so the result lies at z = 0.
    uiPos.z = 0;
    return onScreen;
}

void UIUtility::SendShare(const std::string& tag, const std::string& token) {
    const std::string country = countryCode ? countryCode() : std::string();
    if (tag.empty() || token.empty() || country.empty()) return;
    std::string upper = country;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const std::string address = Utility::SafeStringFormat(inviteBaseUrl + "/invite/friend?country={0}&tag={1}&token={2}",
                                                          upper, tag, token);
    Utility::Share("", address);
}
