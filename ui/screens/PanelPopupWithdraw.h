#pragma once
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/InputField.h"
#include "ui/framework/UIPopupPanel.h"

// The deletion of local data: the field is pre-filled with the confirmation word, and the
// delete button enables only after the field is submitted holding that word. Deleting wipes
// every preference, save and cache, then the confirmation popup (which only quits) opens.
class PanelPopupWithdraw : public UIPopupPanel {
public:
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::GameObject> btnOK;
    engine::Ref<engine::GameObject> btnEnableDelete;
    engine::Ref<engine::GameObject> btnDisableDelete;
    engine::Ref<engine::GameObject> objGuest;
    engine::Ref<engine::GameObject> objGoogle;
    engine::Ref<engine::GameObject> objFacebook;
    engine::Ref<widgets::InputField> input;

    template <class P = PanelPopupWithdraw>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<P>(), engine::F("btnClose", &P::btnClose),
                                 engine::F("btnOK", &P::btnOK), engine::F("btnEnableDelete", &P::btnEnableDelete),
                                 engine::F("btnDisableDelete", &P::btnDisableDelete), engine::F("objGuest", &P::objGuest),
                                 engine::F("objGoogle", &P::objGoogle), engine::F("objFacebook", &P::objFacebook),
                                 engine::F("input", &P::input));
    }

    void Awake() override;
    void OnSubmit();
    void DeleteAccount();
    void OnBackButton() override;

protected:
    void OnIn(bool isFirstCall) override;
};
