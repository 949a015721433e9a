#pragma once
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "ui/framework/UIPopupPanel.h"

// The notice shown while a rewarded advertisement is about to start; the advertisement
// manager opens and closes it. An optional touch-to-close mode (TouchStart, ShowTouch) lets its
// close button close it once the hint has shown.
class PanelPopupAdNoti : public UIPopupPanel {
public:
    engine::Ref<engine::GameObject> _buttonClose;
    engine::Ref<engine::GameObject> _touchLabel;
    bool _isAbleTouch = false;
    bool _isShwoTouch = false;

    template <class Self = PanelPopupAdNoti>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<Self>(), engine::F("_buttonClose", &Self::_buttonClose),
                                 engine::F("_touchLabel", &Self::_touchLabel));
    }

    void OnClickFunction(engine::GameObject* button);
    void ShowTouch() { _isShwoTouch = true; }
    // Waits 2 s, then until the hint is requested; then shows it and allows the close button.
    engine::Routine TouchStart();

protected:
    void OnIn(bool isFirstCall) override;
};
