#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/TouchReceiver.h"
#include "ui/framework/UIPopupPanel.h"

// On a button of a panel template: a click closes the panel at once, delayTime seconds of
// game time later; with bIsDelayAutoOut the panel also closes delayAutoTime seconds after
// each enabling of the button.
class UIPopupPanelOutFromButton : public engine::Behaviour, public widgets::TouchReceiver {
public:
    bool bIsDelayAutoOut = false;
    engine::Ref<UIPopupPanel> outPopupPanel;
    std::vector<engine::Ref<UIPopupPanel>> outSubPopupPanel;
    float delayAutoTime = 0.0f;
    float delayTime = 0.0f;
    // Not consulted.
    bool isFirstOut = false;
    // Game time at which to close; 0: none.
    float m_fOutTime = 0.0f;

    static constexpr auto Fields() {
        return engine::FieldList(engine::F("bIsDelayAutoOut", &UIPopupPanelOutFromButton::bIsDelayAutoOut),
                                 engine::F("outPopupPanel", &UIPopupPanelOutFromButton::outPopupPanel),
                                 engine::F("outSubPopupPanel", &UIPopupPanelOutFromButton::outSubPopupPanel),
                                 engine::F("delayAutoTime", &UIPopupPanelOutFromButton::delayAutoTime),
                                 engine::F("delayTime", &UIPopupPanelOutFromButton::delayTime),
                                 engine::F("isFirstOut", &UIPopupPanelOutFromButton::isFirstOut));
    }

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnClick() override;

private:
    void DoOut();
};
