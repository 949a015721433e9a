#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TouchReceiver.h"

namespace widgets {

// Passes the presses and drags of its object (an item inside a scroll view) on to the scroll
// view: the one set, else the nearest above it.
class DragScrollView : public engine::Behaviour, public TouchReceiver {
public:
    engine::Ref<ScrollView> scrollView;

    template <class Self = DragScrollView>
    static constexpr auto Fields() { return engine::FieldList(engine::F("scrollView", &Self::scrollView)); }

    void OnPress(bool pressed) override;
    void OnDrag(engine::Vector2 delta) override;

private:
    ScrollView* Target();
};

}  // namespace widgets
