/*
 * Shows the labels on a click or an OnActive call, then runs a coroutine that holds, fades and
 * hides them. Awake provides a widget when there is neither panel nor widget, since the coroutine
 * needs one to fade. Without m_btnClick the whole object is switched on and off along with the
 * labels.
 */
#include "ui/widgets/UIToolTipButton.h"

#include "core/helpers/GameObjectUtility.h"
#include "platform/engine/Time.h"

void UIToolTipButton::Awake() {
    engine::Ref<UIToolTipButton> self = this;
    GameObjectUtility::SafeSetClickEvent(m_btnClick.get(), [self](engine::GameObject* go) {
        if (self) self->OnClickFunction(go);
    });
    if (m_ActiveTime == 0) m_ActiveTime = 1;
    ShowLabels(false);
    if (!m_panel) m_panel = GetComponent<widgets::Panel>();
    if (!m_widget) m_widget = GetComponent<widgets::Widget>();
    if (!m_panel && !m_widget) m_widget = _gameObject()->AddComponent<widgets::Widget>();
}

void UIToolTipButton::ShowLabels(bool show) {
    GameObjectUtility::SafeSetActive(m_TargetLabelTitle, show);
    GameObjectUtility::SafeSetActive(m_TargerLabel, show);
}

void UIToolTipButton::OnClickFunction(engine::GameObject*) {
    // A click counts only if the button is this component's own object.
    if (m_btnClick.get() != _gameObject() || !m_TargerLabel) return;
    StartActiveCoroutine();
}

void UIToolTipButton::OnActive(std::string_view text, std::string_view title) {
    if (!m_TargerLabel) return;
    // Two empty strings keep the current texts; if just one is empty, it is still written.
    if (!text.empty() || !title.empty()) SetText(text, title);
    StartActiveCoroutine();
}

void UIToolTipButton::SetText(std::string_view text, std::string_view title) {
    GameObjectUtility::SafeText(m_TargerLabel.get(), text);
    GameObjectUtility::SafeText(m_TargetLabelTitle.get(), title);
}

void UIToolTipButton::Clear() {
    ShowLabels(false);
    if (!m_btnClick) SetActive(false);
}

void UIToolTipButton::StartActiveCoroutine() {
    if (!m_btnClick) SetActive(true);
    // Under an inactive parent the object stays inactive in the hierarchy, so no coroutine is
    // started.
    if (!_activeInHierarchy()) return;
    StopCoroutine("StartActiveOff");
    StartCoroutine("StartActiveOff", StartActiveOff());
}

float UIToolTipButton::fadeAlpha() const {
    if (m_panel) return m_panel->alpha;
    if (m_widget) return m_widget->alpha();
    return 1.0f;
}

engine::Routine UIToolTipButton::StartActiveOff() {
    ShowLabels(true);
    float t = m_ActiveTime;
    auto setAlpha = [this](float a) {
        if (widgets::Panel* p = m_panel.get()) p->alpha = a;
        else if (widgets::Widget* w = m_widget.get()) w->SetAlpha(a);
    };
    if (!m_panel && !m_widget) {
        ShowLabels(false);
        co_return;
    }
    // A restart can interrupt a fade, so the alpha goes back to full first.
    setAlpha(1.0f);
    // The time runs on below zero for the fade: with 2 and 1 seconds the loop ends at -1, about 3
    // seconds after the start.
    while (t > -m_Deactivation) {
        co_await engine::NextFrame();
        const float dt = engine::Time::deltaTime();
        t -= dt;
        if (t <= 0) setAlpha(fadeAlpha() - dt);
    }
    // The last step can overshoot, so the end value is set exactly.
    setAlpha(0.0f);
    ShowLabels(false);
    if (!m_btnClick) SetActive(false);
}
