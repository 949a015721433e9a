#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/TouchReceiver.h"
#include "platform/engine/Animation.h"


// A press-and-hold repeater: while the finger stays on the button, `onTouch` is called at
// once, after 0.3 s, 0.15 s and 0.075 s more, then every 0.05 s (game time). Each call that
// reports true plays the button's default animation. At tutorial steps 12 and 18 only the
// first call is made.
class AutoPressButton : public engine::Behaviour, public widgets::TouchReceiver {
public:
    static constexpr float FirstWait = 0.3f;
    static constexpr float ShortestWait = 0.05f;

    engine::OwnedFunction<bool()> onTouch;

    static constexpr auto Fields() { return engine::FieldList(); }

    bool IsPressed() const { return _isPressed; }
    void StopAutoPress();
    // Stops the repeat of every enabled button.
    static void StopAllAutoPress();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPress(bool pressed) override;
    void OnSelect(bool selected) override;

private:
    engine::Routine AutoPress();
    void Touch();

    static inline std::vector<engine::Ref<AutoPressButton>> autoPressBtns;
    engine::Coroutine coAutoPress;
    engine::Ref<engine::Animation> animation;
    bool _isPressed = false;
};
