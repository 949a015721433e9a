/*
 * Runs a panel's life cycle. In and BackIn activate it and call OnIn; Out starts the outro and
 * marks the panel as leaving, and Update deactivates it once no animation plays. OutNow does the
 * whole close in one call. Activation reaches OnEnable, which starts the intro coroutine, while
 * deactivation through SetActive makes the manager drop the popup entry. The depth methods keep
 * the main panel's first depth and the re-based children, so that stacking can be undone.
 */
#include "ui/framework/UIPopupPanel.h"

#include "core/helpers/UIUtility.h"
#include "core/helpers/UtilCoroutine.h"
#include "core/helpers/Utility.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"
#include "platform/widgets/Camera.h"
#include "ui/framework/UIPopupPanelManager.h"

engine::Animation* UIPopupPanel::AnimationComponent() { return _animation(); }

namespace {

// "panel in: PanelMain": the timeline line of a panel coming in or going out.
void NoteTimeline(const char* what, const UIPopupPanel& panel) {
    engine::Log::Info(std::string("panel ") + what + ": " + engine::ShortTypeName(typeid(panel)));
}

}  // namespace

// --- show and close ----------------------------------------------------------------------

void UIPopupPanel::StartPanel() {
    SetActive(true);
    // A panel reopened while it is moved aside would otherwise stay far off screen.
    if (m_isHide) RestoreHide();
}

void UIPopupPanel::In() {
    StartPanel();
    const bool wasIn = m_isIn;
    // Normally this cancels a close still waiting for its outro. With isAutomaticallyOut the panel
    // counts as leaving from the start, and Update closes it when the intro stops.
    m_isOut = isAutomaticallyOut;
    if (!wasIn) NoteTimeline("in", *this);
    // Called before m_isIn is set, so inside the hook IsIn still gives the state before this show.
    OnIn(!wasIn);
    m_isIn = true;
    m_isFocus = true;
}

void UIPopupPanel::BackIn() {
    StartPanel();
    const bool wasIn = m_isIn;
    OnIn(!wasIn);
    m_isIn = true;
}

void UIPopupPanel::Out(bool isCloseAll) { Out(false, isCloseAll); }

void UIPopupPanel::Out(bool isFirstOut, bool isCloseAll) {
    if (!_activeSelf()) return;
    // Does nothing without a usable outro clip; Update then closes the panel as soon as no other
    // animation plays.
    PlayAnimation(OutroAnimation);
    if (m_isIn) NoteTimeline("out", *this);
    m_isIn = false;
    // With isFirstOut the manager's LateUpdate treats the popup as closed while the outro still
    // plays, and hands the focus on early.
    m_isFirstOut = isFirstOut;
    m_isOut = true;
    OnOut(isCloseAll);
}

void UIPopupPanel::OutNow(bool isCloseAll) {
    if (!_activeSelf()) return;
    if (m_isIn) NoteTimeline("out", *this);
    m_isIn = false;
    m_isOut = true;
    OnOut(isCloseAll);
    m_isFirstOut = false;
    // BackIn does not reset this flag, so if it stayed set, Update would close the panel again
    // after a later BackIn.
    m_isOut = false;
    SetActive(false);
}

void UIPopupPanel::BackOut() { BackOut(false); }

// Marks the panel as leaving without playing the outro or calling OnOut; Update does the rest.
void UIPopupPanel::BackOut(bool isFirstOut) {
    if (!_activeSelf()) return;
    m_isOut = true;
    m_isIn = false;
    m_isFirstOut = isFirstOut;
}

void UIPopupPanel::StopPanel() {
    m_isFirstOut = false;
    m_isOut = false;
    SetActive(false);
}

void UIPopupPanel::SetActive(bool state) {
    MonoBehaviourObject::SetActive(state);
    // Existing instead of Instance, so that deactivating a panel does not create a manager.
    if (!state)
        if (UIPopupPanelManager* manager = UIPopupPanelManager::Existing()) manager->SetUnVisiblePopup(this);
}

// --- focus and hiding --------------------------------------------------------------------

void UIPopupPanel::Focus() {
    RestoreHide();
    OnFocus();
    m_isFocus = true;
}

void UIPopupPanel::LostFocus() {
    Hide();
    OnLostFocus();
    m_isFocus = false;
}

void UIPopupPanel::Hide() {
    // A second Hide must not get past this test: it would save hidePosition as the place to return
    // to.
    if (m_isHide || !isLostFocusHide) return;
    m_lastHidePosition = _localPosition();
    _localPosition(hidePosition);
    m_isHide = true;
}

void UIPopupPanel::RestoreHide() {
    if (!m_isHide || !isLostFocusHide) return;
    _localPosition(m_lastHidePosition);
    m_isHide = false;
}

// --- queries -----------------------------------------------------------------------------

bool UIPopupPanel::IsInOrOutAnimationPlaying() {
    engine::Animation* ani = AnimationComponent();
    return ani && ani->isPlaying();
}

bool UIPopupPanel::IsStopAnimation() { return _activeSelf() && !IsInOrOutAnimationPlaying() && !m_isOut; }

void UIPopupPanel::CameraCheck() {
    // The answer is taken once, from the panel's place in the hierarchy at the first call; moving
    // the panel later does not change it.
    if (m_isCameraCheck) return;
    m_isCameraCheck = true;
    const widgets::Camera* camera = nullptr;
    for (const engine::Transform* t = _transform(); t && !camera; t = t->parent()) camera = t->GetComponent<widgets::Camera>();
    m_isIn3DCamera = !camera || !camera->orthographic;
}

bool UIPopupPanel::IsIn3DCamera() {
    CameraCheck();
    return m_isIn3DCamera;
}

widgets::Panel* UIPopupPanel::MainPanel() {
    // A separate flag, because null is a valid result and should not cause a new lookup at each
    // call.
    if (!m_uiPanelLooked) {
        m_uiPanelLooked = true;
        m_uiPanel = GetComponent<widgets::Panel>();
    }
    return m_uiPanel.get();
}

// --- animation ---------------------------------------------------------------------------

void UIPopupPanel::PlayAnimation(const engine::AnimationClip& clip) {
    engine::Animation* ani = AnimationComponent();
    if (!ani || !clip || !ani->GetClip(clip.name)) return;
    ani->Stop();
    ani->Play(clip.name);
}

void UIPopupPanel::InitAnimation() {
    engine::Animation* ani = AnimationComponent();
    if (ani && ani->defaultClip()) Utility::InitAnimation(ani, ani->clip, 0);
}

void UIPopupPanel::InitAnimation(const engine::AnimationClip& clip, float time) {
    Utility::InitAnimation(AnimationComponent(), clip, time);
}

void UIPopupPanel::OnEnable() {
    engine::Animation* ani = AnimationComponent();
    if (!ani) return;
    engine::AnimationClip clip;
    // IntroAnimation goes first; the component's default clip counts only when it is set to play
    // automatically.
    if (IntroAnimation) clip = IntroAnimation;
    else if (ani->playAutomatically && ani->defaultClip()) clip = *ani->defaultClip();
    if (clip) UtilCoroutine::PlayCoroutine(m_AnimaitonCouroutine, IntroRoutine(clip), *this);
    else UtilCoroutine::ClearCoroutine(m_AnimaitonCouroutine, *this);
}

void UIPopupPanel::OnDisable() { UtilCoroutine::ClearCoroutine(m_AnimaitonCouroutine, *this); }

engine::Routine UIPopupPanel::IntroRoutine(engine::AnimationClip clip) {
    if (!AnimationComponent() || !clip) co_return;
    PlayAnimation(clip);
    // The component is fetched again each frame, since it may disappear while the routine waits.
    while (engine::Animation* ani = AnimationComponent()) {
        if (!ani->isPlaying()) break;
        co_await engine::NextFrame();
    }
    if (engine::Animation* ani = AnimationComponent(); ani && ani->defaultClip())
        Utility::InitAnimation(ani, ani->clip, -1);
    m_AnimaitonCouroutine = {};
}

void UIPopupPanel::Update() {
    if (m_isOut && !IsInOrOutAnimationPlaying()) {
        m_isFirstOut = false;
        m_isOut = false;
        SetActive(false);
    }
    OnUpdate();
}

// --- depth -------------------------------------------------------------------------------

// The original depth is taken once, before the first re-basing, also when it is 0: taken
// again later it would be a re-based depth, and a popup could then be left at the depth of
// another one.
int UIPopupPanel::PanelDepth() {
    if (!m_originalDepthTaken) {
        m_originalDepthTaken = true;
        widgets::Panel* main = MainPanel();
        m_originalDepth = main ? main->depth : 0;
    }
    return m_originalDepth;
}

void UIPopupPanel::SetPanelDepth(int value) {
    // Must come first: CalculationPanelDepth compares with m_originalDepth and changes the depth
    // that PanelDepth would otherwise record.
    PanelDepth();
    CalculationPanelDepth(value);
}

int UIPopupPanel::CalculatePanelDepth() {
    widgets::Panel* main = MainPanel();
    return main ? main->depth : PanelDepth();
}

void UIPopupPanel::CalculationPanelDepth(int depth) {
    if (depth != m_originalDepth) UIUtility::CalculationPanelDepth(depth, _transform(), &m_children);
}

// With an original depth of 5 and a present one of 205, true gives 205 and false gives the offset
// 200. At an unchanged 5 both give 5.
int UIPopupPanel::GetCalculateDepth(bool isOriAdd) {
    if (isOriAdd) return CalculatePanelDepth();
    const int p = PanelDepth(), c = CalculatePanelDepth();
    return p == c ? p : c - p;
}

int UIPopupPanel::ResetPanelDepth() {
    // Read before the children get their old depths back, because the result describes the
    // stacking that is being undone: 205 over an original 5 returns 200.
    const int c = CalculatePanelDepth();
    for (UIPanelChild& child : m_children)
        if (widgets::Panel* panel = child.panel.get()) panel->SetDepth(child.oridepth);
    m_children.clear();
    return c - m_originalDepth > 0 ? c - m_originalDepth : m_originalDepth;
}
