#pragma once
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/framework/UIPopupPanel.h"

// The notice that the player lacks gems for a gem purchase; its button closes it.
class PanelPopupMovShopBuy : public UIPopupPanel {
public:
    engine::Ref<engine::GameObject> buttonClose;

    template <class Self = PanelPopupMovShopBuy>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<Self>(), engine::F("buttonClose", &Self::buttonClose));
    }

    void Awake() override;
};
