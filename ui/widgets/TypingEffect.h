#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Label.h"

// Types the translation of localKey into its label one character at a time: after startTime
// seconds the label shows 0, 1, 2, ... characters, waitTime seconds apart; waitTime after the
// whole text, the callback runs. Restarts at every enabling and on Play().
class TypingEffect : public engine::Behaviour {
public:
    engine::Ref<widgets::Label> tx;
    std::string localKey;
    float startTime = 0;
    float waitTime = 0;
    engine::OwnedFunction<void()> callback;

    template <class Self = TypingEffect>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("tx", &Self::tx), engine::F("localKey", &Self::localKey),
                                 engine::F("startTime", &Self::startTime),
                                 engine::F("waitTime", &Self::waitTime));
    }

    void Play();
    // Shows the whole text at once and runs the callback; false when nothing was typing.
    bool Stop();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Typing();

    engine::Coroutine coroutine;
};
