#pragma once
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

// Flies effect objects (a coin, a gem) in a straight line to a counter on the screen and calls
// back when each arrives, which is when the counter refreshes. Popups that cover the counters
// switch the flights off while they are open; then a flight only refreshes the coin displays.
class FXMoveManager : public MonoSingleton<FXMoveManager> {
public:
    using ReachCallback = engine::OwnedFunction<void()>;

    struct FXInfo {
        engine::Ref<engine::GameObject> fxObject;
        engine::Ref<engine::ParticleSystem> particleSystem;
        engine::Vector3 moveDir;
        float remainDist = 0;
        engine::Vector3 destPos;
        engine::Vector3 currentPos;
        engine::DateTime deleteTime = engine::DateTime::MinValue();
        ReachCallback reachCallback;
    };

    // Units of the counters' world space per second.
    float speed = 2.5f;
    // Seconds an arrived effect stays before it is destroyed.
    float delayDeleteTime = 0;
    bool off_fx = false;

    template <class Self = FXMoveManager>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("speed", &Self::speed),
                                 engine::F("delayDeleteTime", &Self::delayDeleteTime));
    }

    void OffFx(bool value) { off_fx = value; }
    bool IsOffFx() const { return off_fx; }

    // While the flights are off: refreshes the main screen (gems too) and the coin displays,
    // flies nothing and never calls back. Otherwise flies fx when there is one.
    void AddFX(engine::GameObject* fx, engine::Vector3 startPosition, engine::Vector3 destPosition,
               ReachCallback callback);
    // Flies fx whatever off_fx says: shown from the next frame, arriving after distance / speed
    // seconds. A flight of zero length is dropped on the next frame without a callback.
    void AddFXAbs(engine::GameObject* fx, engine::Vector3 startPosition, engine::Vector3 destPosition,
                  ReachCallback callback);

    const std::vector<FXInfo>& FXInfos() const { return fxInfos; }

    void Update() override;

private:
    std::vector<FXInfo> fxInfos;
    std::vector<size_t> _finished;
};
