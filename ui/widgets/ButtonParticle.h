#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/widgets/TouchReceiver.h"

// Plays its particle systems delayTime seconds of game time after its object is clicked. It
// hears the click as one more receiver of the object, so the object's other click handlers
// stay; a second click before the delay has passed moves the play time.
class ButtonParticle : public engine::Behaviour, public widgets::TouchReceiver {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    float delayTime = 0;

    template <class Self = ButtonParticle>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("particles", &Self::particles),
                                 engine::F("delayTime", &Self::delayTime));
    }

    void Play(engine::GameObject* go);
    void PlayParticles();
    // The game time the particles are due at; 0 for none.
    float playTime() const { return m_fPlayTime; }

    void OnClick() override { Play(&gameObject()); }
    void Update() override;

private:
    float m_fPlayTime = 0;
};
