#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Texture.h"
#include "ui/framework/UIPopupPanel.h"

// The loading screen of the title and ready phases (a plain panel): a progress gauge the
// phases drive, a version line shown in the loading that follows the title, a tip line, and a
// touch-to-start button with an automatic start the phases do not use.
class PanelLoading : public UIPopupPanel {
public:
    engine::Ref<engine::GameObject> goVersion;
    engine::Ref<engine::GameObject> m_btnTouchStart;
    // The gauge: a filled texture, fill amount 0..1.
    engine::Ref<widgets::Texture> m_LoadingResource;
    engine::Ref<widgets::Label> m_labelLoading;
    // The title state last reported (its index; -1 for none). Nothing reads it.
    int32_t m_state = -1;
    // Run once when the progress reaches 1.
    std::function<void()> m_OnComplteCallback;
    // The tip text in front of the dots.
    std::string m_szLoadingTip;
    // Whether the version line shows when the panel comes in; the game flow installs it at
    // start (the version shows in the loading right after the title). Unset: hidden.
    static std::function<bool()> isVersionShown;

    template <class Self = PanelLoading>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<Self>(), engine::F("goVersion", &Self::goVersion),
                                 engine::F("m_btnTouchStart", &Self::m_btnTouchStart),
                                 engine::F("m_LoadingResource", &Self::m_LoadingResource),
                                 engine::F("m_labelLoading", &Self::m_labelLoading),
                                 engine::F("m_szLoadingTip", &Self::m_szLoadingTip));
    }

    // The gauge shows min(progress, 1) (0 while the gauge object is inactive); at 1 or more
    // the completion callback runs once.
    void SetTitleProgress(float progress);
    void PlayState(int32_t state) { m_state = state; }
    bool isStart() const { return m_isStart; }
    void SetIsStart(bool value) { m_isStart = value; }
    // The touch-to-start button's click handler.
    void OnClickFunction(engine::GameObject* go);

    // The tip followed by dots that cycle ".", "..", "..." every 0.5 s, until stopped.
    engine::Routine LoadingTipCoroutine();
    // After 1 s, as if touch-to-start was pressed.
    engine::Routine AutoSkipCoroutine();

    void Awake() override;

protected:
    void OnIn(bool isFirstCall) override;

private:
    bool m_isStart = false;
};
