#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Vector3.h"

// A cat's path follower: walks to its destination at maxSpeed and calls onArrive once when it
// gets there (the callback is cleared before it runs, so it may set a new destination).
class CatAIPath : public engine::Behaviour {
public:
    using OnArrive = std::function<void()>;

    static constexpr float ArriveDistance = 0.05f;
    static constexpr auto Fields() { return engine::FieldList(engine::F("maxSpeed", &CatAIPath::maxSpeed)); }

    float maxSpeed = 1;
    OnArrive onArrive;

    // A new destination replaces the old one; the walk towards it starts on the next step.
    void SetDestination(const engine::Vector3& target);
    const engine::Vector3& destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }
    void OnTargetReached();

    void Update() override;

private:
    engine::Vector3 destination_;
    bool hasDestination_ = false;
};
