#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TouchReceiver.h"

// On an item inside two nested scroll views, one vertical and one horizontal: passes its touch
// input on to them. With isOnlyOneMove the first drag event of a press chooses the view that
// moves for the rest of that press: the one the drag mostly goes along when both can move,
// else the one that can (the horizontal one when neither can).
class CustomDragScrollViewBoth : public engine::Behaviour, public widgets::TouchReceiver {
public:
    bool isOnlyOneMove = true;
    widgets::ScrollView::Movement movementWheel = widgets::ScrollView::Movement::Vertical;
    engine::Ref<widgets::ScrollView> verticalScrollView;
    engine::Ref<widgets::ScrollView> horizontalScrollView;

    template <class Self = CustomDragScrollViewBoth>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("isOnlyOneMove", &Self::isOnlyOneMove),
                                 engine::F("movementWheel", &Self::movementWheel),
                                 engine::F("verticalScrollView", &Self::verticalScrollView),
                                 engine::F("horizontalScrollView", &Self::horizontalScrollView));
    }

    widgets::ScrollView* currentScroll() const { return currScroll.get(); }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnPress(bool pressed) override;
    void OnDrag(engine::Vector2 delta) override;
    void OnScroll(float delta) override;
    void OnPan(engine::Vector2 delta) override;

private:
    void FindScrollViews();

    engine::Ref<widgets::ScrollView> currScroll;
    bool mStarted = false;
    bool mPressed = false;
};
