#pragma once
#include <functional>

#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/framework/UIPopupPanel.h"

// Tells the player that no advertisement could be shown. Either button closes it and runs the
// callback the advertisement manager left, once: a second dismissal runs nothing.
class PanelPopupADFail : public UIPopupPanel {
public:
    engine::Ref<engine::GameObject> _buttonClose;
    engine::Ref<engine::GameObject> _buttonOK;
    std::function<void()> _callback;

    template <class Self = PanelPopupADFail>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<Self>(), engine::F("_buttonClose", &Self::_buttonClose),
                                 engine::F("_buttonOK", &Self::_buttonOK));
    }

    void Init(std::function<void()> callback) { _callback = std::move(callback); }
    void Awake() override;
    void OnClickFunction(engine::GameObject* button);
};
