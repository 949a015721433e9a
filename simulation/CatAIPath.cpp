#include "simulation/CatAIPath.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void CatAIPath::SetDestination(const engine::Vector3& target) {
    destination_ = target;
    hasDestination_ = true;
}

void CatAIPath::OnTargetReached() {
    OnArrive arrived = std::move(onArrive);
    onArrive = nullptr;
    if (arrived) arrived();
}

void CatAIPath::Update() {
    if (!hasDestination_) return;
    engine::Transform& self = transform();
    const engine::Vector3 position = self.position();
    const engine::Vector3 towards = destination_ - position;
    const float distance = towards.magnitude();
    const float step = maxSpeed * engine::Time::deltaTime();
    if (distance > ArriveDistance && step < distance) {
        self.SetPosition(position + towards * (step / distance));
        return;
    }
    if (distance > ArriveDistance) self.SetPosition(destination_);
    hasDestination_ = false;
    OnTargetReached();
}
