#pragma once
#include <string_view>

#include "core/singletons/MonoBehaviourObject.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

// A tooltip shown by a click: fully visible for m_ActiveTime seconds, then fading out over
// m_Deactivation seconds (on the scaled frame time), through its panel's alpha, else its
// widget's. A new request restarts the timing.
class UIToolTipButton : public MonoBehaviourObject {
public:
    engine::Ref<widgets::Label> m_TargetLabelTitle;
    engine::Ref<widgets::Label> m_TargerLabel;
    engine::Ref<engine::GameObject> m_btnClick;
    float m_ActiveTime = 2.0f;
    float m_Deactivation = 1.0f;
    engine::Ref<widgets::Panel> m_panel;
    engine::Ref<widgets::Widget> m_widget;

    template <class Self = UIToolTipButton>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("m_TargetLabelTitle", &Self::m_TargetLabelTitle),
                                 engine::F("m_TargerLabel", &Self::m_TargerLabel),
                                 engine::F("m_btnClick", &Self::m_btnClick),
                                 engine::F("m_ActiveTime", &Self::m_ActiveTime),
                                 engine::F("m_Deactivation", &Self::m_Deactivation),
                                 engine::F("m_panel", &Self::m_panel),
                                 engine::F("m_widget", &Self::m_widget));
    }

    void Awake() override;
    void OnActive(std::string_view text, std::string_view title);
    void SetText(std::string_view text, std::string_view title);
    void Clear();
    void StartActiveCoroutine();
    void OnClickFunction(engine::GameObject* go);

    // The alpha being faded (1 without a target).
    float fadeAlpha() const;

private:
    engine::Routine StartActiveOff();
    void ShowLabels(bool show);
};
