#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/TouchReceiver.h"
#include "platform/widgets/Widget.h"

namespace widgets {

// A clickable control: runs its click handlers while enabled and tints its target widget
// (the widget on its object unless set) with the colour of its state.
class Button : public engine::Behaviour, public TouchReceiver {
public:
    bool isEnabled = true;
    engine::Ref<Widget> tweenTarget;
    engine::Color defaultColor = engine::Color::white();
    engine::Color pressedColor{0.72f, 0.72f, 0.72f, 1.0f};
    engine::Color disabledColor = engine::Color::gray();

    std::vector<engine::OwnedFunction<void()>> onClick;

    template <class Self = Button>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("isEnabled", &Self::isEnabled), engine::F("tweenTarget", &Self::tweenTarget),
                                 engine::F("defaultColor", &Self::defaultColor),
                                 engine::F("pressedColor", &Self::pressedColor),
                                 engine::F("disabledColor", &Self::disabledColor));
    }

    void SetEnabled(bool enabled);

    void Start() override;
    void OnPress(bool pressed) override;
    void OnClick() override;

private:
    void Tint(const engine::Color& c);
};

}  // namespace widgets
