#pragma once
#include <vector>

#include "core/helpers/UIPanelChild.h"
#include "core/singletons/MonoBehaviourObject.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/Panel.h"
#include "ui/framework/UIPopupLevel.h"

// The base of every screen and popup: its show and close life cycle, the intro animation on
// every enabling, stepping aside (far off screen) while another popup has the focus, and the
// depth arithmetic the popup manager stacks panels by. The manager decides when a panel is
// shown, focused and closed; game code closes panels with Out and OutNow.
class UIPopupPanel : public MonoBehaviourObject {
public:
    engine::AnimationClip IntroAnimation;
    engine::AnimationClip OutroAnimation;
    // The panel closes by itself as soon as its intro animation has ended.
    bool isAutomaticallyOut = false;
    // While another popup has the focus, the panel is moved to hidePosition.
    bool isLostFocusHide = false;
    engine::Vector3 hidePosition{-100000, 0, 0};
    // Written by the manager on every show.
    UIPopupLevel PopupLevel = UIPopupLevel::Bottom;

    template <class Self = UIPopupPanel>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("IntroAnimation", &Self::IntroAnimation),
                                 engine::F("OutroAnimation", &Self::OutroAnimation),
                                 engine::F("isAutomaticallyOut", &Self::isAutomaticallyOut),
                                 engine::F("isLostFocusHide", &Self::isLostFocusHide),
                                 engine::F("hidePosition", &Self::hidePosition),
                                 engine::F("PopupLevel", &Self::PopupLevel));
    }

    // --- show and close ---
    void In();
    void BackIn();
    void StartPanel();
    void Out(bool isCloseAll);
    void Out(bool isFirstOut, bool isCloseAll);
    void OutNow(bool isCloseAll);
    void BackOut();
    void BackOut(bool isFirstOut);
    void StopPanel();
    // On deactivation the manager drops this panel's popup entry.
    void SetActive(bool state) override;

    // --- focus and hiding ---
    void Focus();
    void LostFocus();
    void Hide();
    void RestoreHide();

    // --- queries ---
    bool IsIn() const { return m_isIn; }
    bool IsFirstOut() const { return m_isFirstOut; }
    bool IsFocus() const { return m_isFocus; }
    bool IsHide() const { return m_isHide; }
    bool IsInOrOutAnimationPlaying();
    bool IsStopAnimation();
    // No camera above the panel, or a perspective one.
    bool IsIn3DCamera();
    widgets::Panel* MainPanel();

    // --- animation ---
    void PlayAnimation(const engine::AnimationClip& clip);
    // Poses the object at the start of the animation component's default clip.
    void InitAnimation();
    // Poses the object at `time` seconds of the clip (its end when negative).
    void InitAnimation(const engine::AnimationClip& clip, float time);

    // --- depth ---
    int PanelDepth();
    void SetPanelDepth(int value);
    // The main panel's present depth (PanelDepth without one); the manager sorts by it.
    int CalculatePanelDepth();
    void CalculationPanelDepth(int depth);
    int GetCalculateDepth(bool isOriAdd);
    int ResetPanelDepth();

    // --- engine hooks ---
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // Hooks for the screens; empty here.
    virtual void OnUpdate() {}
    virtual void OnIn(bool /*isFirstCall*/) {}
    virtual void OnOut(bool /*isCloseAll*/) {}
    virtual void OnFocus() {}
    virtual void OnLostFocus() {}

public:
    // The back key reached this panel (the popup with the focus, else the newest plain panel).
    virtual void OnBackButton() {}

private:
    friend class UIPopupPanelManager;
    void CameraCheck();
    engine::Routine IntroRoutine(engine::AnimationClip clip);
    engine::Animation* AnimationComponent();

    bool m_isIn = false;
    bool m_isFirstOut = false;
    bool m_isOut = false;
    bool m_isCameraCheck = false;
    bool m_isIn3DCamera = false;
    bool m_isFocus = false;
    bool m_isHide = false;
    engine::Vector3 m_lastHidePosition{0, 0, 0};
    std::vector<UIPanelChild> m_children;
    engine::Ref<widgets::Panel> m_uiPanel;
    bool m_uiPanelLooked = false;
    int m_originalDepth = 0;
    bool m_originalDepthTaken = false;
    engine::Coroutine m_AnimaitonCouroutine;
};
