#pragma once
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/framework/UIPopupPanel.h"

// The notice that the local data is gone; its button and the back key quit the game.
class PanelPopupWithdrawConfirm : public UIPopupPanel {
public:
    engine::Ref<engine::GameObject> btnConfirm;

    template <class Self = PanelPopupWithdrawConfirm>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<Self>(), engine::F("btnConfirm", &Self::btnConfirm));
    }

    void Awake() override;
    void OnBackButton() override;
};
