#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "ui/framework/UIPopupPanel.h"

// On a panel template: the back key closes the panel (with its outro) delayTime seconds of
// game time after it was pressed while the panel had the focus and no touch defence was on.
class UIPopupPanelOutFromBackButton : public engine::Behaviour {
public:
    engine::Ref<UIPopupPanel> outPopupPanel;
    std::vector<engine::Ref<UIPopupPanel>> outSubPopupPanel;
    float delayTime = 0.0f;
    // Passed to the panel's Out as its close-all flag.
    bool isFirstOut = false;
    // Game time at which to close; 0: none.
    float m_fOutTime = 0.0f;

    template <class Self = UIPopupPanelOutFromBackButton>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("outPopupPanel", &Self::outPopupPanel),
                                 engine::F("outSubPopupPanel", &Self::outSubPopupPanel),
                                 engine::F("delayTime", &Self::delayTime),
                                 engine::F("isFirstOut", &Self::isFirstOut));
    }

    void Start() override;
    void Update() override;

private:
    void DoOut();
};
