#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Methods.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

// The splash scene's script: sets the interface language from the device, shows the two
// logos for 2 s of game time, then the message. The scene's closing animation calls
// OnTweenFinish when it ends, which loads the scene "Main".
class SplashPanel : public engine::Behaviour {
public:
    static constexpr float LogoTime = 2.0f;

    engine::Ref<engine::GameObject> _CI;
    engine::Ref<engine::GameObject> _teamLogo;
    engine::Ref<engine::GameObject> _meessage;

    template <class Self = SplashPanel>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("_CI", &Self::_CI), engine::F("_teamLogo", &Self::_teamLogo),
                                 engine::F("_meessage", &Self::_meessage));
    }
    static constexpr auto Methods() {
        return engine::MethodList(engine::M("OnTweenFinish", &SplashPanel::OnTweenFinish));
    }

    void Start() override;
    void OnTweenFinish();

private:
    engine::Routine StartUp();
};
