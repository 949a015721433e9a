/*
 * Hides the hint at each opening and ignores the close button until _isAbleTouch is set.
 */
#include "ui/screens/PanelPopupAdNoti.h"

#include "core/helpers/GameObjectUtility.h"

void PanelPopupAdNoti::OnIn(bool) { GameObjectUtility::SafeSetActive(_touchLabel, false); }

void PanelPopupAdNoti::OnClickFunction(engine::GameObject* button) {
    if (button == _buttonClose.get() && _isAbleTouch) OutNow(false);
}

engine::Routine PanelPopupAdNoti::TouchStart() {
    // A ShowTouch call during this wait is remembered by its flag.
    co_await engine::WaitForSeconds(2);
    while (!_isShwoTouch) co_await engine::NextFrame();
    GameObjectUtility::SafeSetActive(_touchLabel, true);
    _isAbleTouch = true;
}
