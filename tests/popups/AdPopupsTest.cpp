// The advertisement notice and failure popups.
#include <gtest/gtest.h>

#include "tests/popups/PopupWorld.h"
#include "ui/screens/PanelPopupADFail.h"
#include "ui/screens/PanelPopupAdNoti.h"

namespace popups_test {
namespace {

using AdPopups = PopupWorld;

// Each popup is played twice but given its callback once. The second click finds it used up, so
// the count stays at 1 whichever button came first.
TEST_F(AdPopups, EitherFailureButtonRunsTheCallbackOnceAndCloses) {
    for (const bool okButton : {true, false}) {
        auto* fail = PrefabManager::Instance().Get<PanelPopupADFail>();
        int calls = 0;
        fail->Init([&] { ++calls; });
        UIPopupPanelManager::PlayPopup(fail, false, UIPopupLevel::Bottom, true);
        Click(okButton ? fail->_buttonOK : fail->_buttonClose);
        EXPECT_FALSE(Shown(fail));
        UIPopupPanelManager::PlayPopup(fail, false, UIPopupLevel::Bottom, true);
        Click(fail->_buttonOK);
        EXPECT_EQ(calls, 1) << okButton;
    }
    auto* fail = Open<PanelPopupADFail>();
    // Clears the callback directly, so that closing has to cope with having none.
    fail->_callback = nullptr;
    Click(fail->_buttonClose);
    EXPECT_FALSE(Shown(fail)) << "without a callback it just closes";
}

TEST_F(AdPopups, TheNoticeClosesByTouchOnlyOnceItsHintHasShown) {
    auto* notice = Open<PanelPopupAdNoti>();
    EXPECT_FALSE(Shown(notice->_touchLabel));
    // Calls the handler itself, as the notice ignores its close button while the hint is hidden.
    notice->OnClickFunction(notice->_buttonClose.get());
    EXPECT_TRUE(Shown(notice));
    notice->StartCoroutine(notice->TouchStart());
    // However long the coroutine runs, time alone does not bring the hint; ShowTouch has to ask
    // for it, and two frames later it is there.
    Frames(150);
    EXPECT_FALSE(Shown(notice->_touchLabel)) << "the hint waits for its request";
    notice->ShowTouch();
    Frames(2);
    EXPECT_TRUE(Shown(notice->_touchLabel));
    notice->OnClickFunction(notice->_buttonClose.get());
    EXPECT_FALSE(Shown(notice));
}

}  // namespace
}  // namespace popups_test
