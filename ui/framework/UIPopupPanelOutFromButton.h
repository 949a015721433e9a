#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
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

    template <class Self = UIPopupPanelOutFromButton>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("bIsDelayAutoOut", &Self::bIsDelayAutoOut),
                                 engine::F("outPopupPanel", &Self::outPopupPanel),
                                 engine::F("outSubPopupPanel", &Self::outSubPopupPanel),
                                 engine::F("delayAutoTime", &Self::delayAutoTime),
                                 engine::F("delayTime", &Self::delayTime),
                                 engine::F("isFirstOut", &Self::isFirstOut));
    }

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnClick() override;

private:
    void DoOut();
};
