/*
 * Makes a click on buttonClose take the popup out through Out.
 */
#include "ui/screens/PanelPopupMovShopBuy.h"

#include "core/helpers/GameObjectUtility.h"

void PanelPopupMovShopBuy::Awake() {
    GameObjectUtility::SafeSetClickEvent(buttonClose.get(), {this, [this](engine::GameObject*) { Out(false); }});
}
