#pragma once
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/TouchReceiver.h"

namespace widgets {

// A progress bar the player sets by pressing or dragging on it (the object carries the
// collider): the value follows the touch along the bar's background widget (the widget on
// this object unless set).
class Slider : public ProgressBar, public TouchReceiver {
public:
    engine::Ref<Widget> backgroundWidget;

    template <class Self = Slider>
    static constexpr auto Fields() {
        return engine::FieldList(ProgressBar::Fields<Self>(), engine::F("backgroundWidget", &Self::backgroundWidget));
    }

    void OnPress(bool pressed) override;
    void OnDrag(engine::Vector2 delta) override;

private:
    void FollowTouch();
};

}  // namespace widgets
