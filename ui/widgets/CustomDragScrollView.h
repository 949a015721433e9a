#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/CenterOnChild.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TouchReceiver.h"

// On an item inside a scroll view: passes the item's presses, drags and wheel turns on to the
// view (the one set, else the nearest above, found again after each release when it was found
// that way, so an item moved to another list drives that list). On release it can re-centre a
// centre-on-child component.
class CustomDragScrollView : public engine::Behaviour, public widgets::TouchReceiver {
public:
    engine::Ref<widgets::ScrollView> scrollView;
    bool isOnlyCheckDrag = false;
    engine::Ref<widgets::CenterOnChild> centerChild;
    engine::Ref<widgets::ScrollView> draggablePanel;

    template <class Self = CustomDragScrollView>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("scrollView", &Self::scrollView),
                                 engine::F("isOnlyCheckDrag", &Self::isOnlyCheckDrag),
                                 engine::F("centerChild", &Self::centerChild),
                                 engine::F("draggablePanel", &Self::draggablePanel));
    }

    widgets::ScrollView* resolved() const { return mScroll.get(); }

    void OnEnable() override;
    void Start() override;
    void OnPress(bool pressed) override;
    void OnDrag(engine::Vector2 delta) override;
    void OnScroll(float delta) override;

private:
    void FindScrollView();

    engine::Ref<widgets::ScrollView> mScroll;
    bool mAutoFind = false;
    bool mStarted = false;
};
