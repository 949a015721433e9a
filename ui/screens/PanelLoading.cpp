/*
 * Shows loading progress and keeps the touch-to-start flag, which a click, AutoSkipCoroutine or
 * SetIsStart can raise and each OnIn clears. Progress is pushed in through SetTitleProgress, which
 * also fires the completion callback.
 */
#include "ui/screens/PanelLoading.h"

#include <algorithm>

#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/Utility.h"
#include "ui/framework/PrefabManager.h"

std::function<bool()> PanelLoading::isVersionShown;

void PanelLoading::Awake() {
    GameObjectUtility::OnClick(m_btnTouchStart.get(), {this, [this](engine::GameObject* go) { OnClickFunction(go); }});
    GameObjectUtility::SafeSetActive(m_labelLoading, false);
}

void PanelLoading::OnIn(bool) {
    m_isStart = false;
    GameObjectUtility::SafeSetActive(m_btnTouchStart, false);
    GameObjectUtility::SafeSetActive(goVersion, isVersionShown && isVersionShown());
    StopAllCoroutines();
}

void PanelLoading::SetTitleProgress(float progress) {
    widgets::Texture* gauge = m_LoadingResource.get();
    if (!gauge) return;
    // An inactive gauge returns here, so even a progress of 1 leaves the callback waiting for a
    // later call.
    if (!gauge->gameObject().activeSelf()) {
        gauge->SetFillAmount(0);
        return;
    }
    gauge->SetFillAmount(std::min(progress, 1.0f));
    if (progress >= 1 && m_OnComplteCallback) {
        // The callback is taken out of the member before it runs, so it may install a new one or
        // report progress again without being run twice.
        auto callback = std::move(m_OnComplteCallback);
        m_OnComplteCallback = nullptr;
        callback();
    }
}

void PanelLoading::OnClickFunction(engine::GameObject* go) {
    if (go && go == m_btnTouchStart.get()) m_isStart = true;
}

engine::Routine PanelLoading::LoadingTipCoroutine() {
    if (!m_labelLoading) co_return;
    static constexpr const char* kDots[] = {".", "..", "..."};
    // The loop has no end of its own: `i` goes 0, 1, 2, 0, and the routine runs until it is
    // stopped, as OnIn does through StopAllCoroutines.
    for (int i = 0;; i = (i + 1) % 3) {
        GameObjectUtility::SafeText(m_labelLoading.get(), Utility::SafeStringFormat("{0}{1}", m_szLoadingTip, kDots[i]));
        co_await engine::WaitForSeconds(0.5f);
    }
}

engine::Routine PanelLoading::AutoSkipCoroutine() {
    co_await engine::WaitForSeconds(1.0f);
    m_isStart = true;
}
