#pragma once
#include <string>

#include "platform/engine/Animation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

// Makes the automatically playing default clip of its object's animation start from its
// beginning at every enabling and always end posed on its last frame.
class GuaranteedAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> m_ani;

    template <class Self = GuaranteedAnimation>
    static constexpr auto Fields() { return engine::FieldList(engine::F("m_ani", &Self::m_ani)); }

    engine::Routine CoPlayCallback(engine::Ref<engine::Animation> anim, std::string aniName, float speed);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine m_enumerator;
};
