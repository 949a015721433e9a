#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "simulation/Order.h"

class PerfectFood;
class WayPoint;

// A dish in the world: on the serving bar (waiting for a server), on a customer's table (while
// it is eaten) or as a hidden price display at a seat for a second. A hidden dish counts down
// and destroys itself; one object may stand for several dishes of one customer (`life`).
class FoodGo : public engine::Behaviour {
public:
    OrderPtr order;
    std::vector<engine::Ref<engine::GameObject>> go;
    float timer = 0;
    bool hide = false;
    engine::Ref<PerfectFood> _perfectFood;
    engine::MaterialPtr mat;
    engine::Ref<engine::Renderer> _renderer;
    float lifeTime = 1;
    int life = 1;
    engine::Ref<WayPoint> waypoint;

    void Init(const OrderPtr& value, bool is_eat, bool is_hide);
    // The first shared material of the first renderer (this object or below, hidden ones too).
    engine::MaterialPtr FindMaterialInChildren(engine::GameObject& parent);
    const OrderPtr& GetOrder() const { return order; }
    void SetWayPoint(WayPoint* wayPoint);
    WayPoint* GetWayPoint() const;
    // One more dish on this object: the deadline moves by `time`.
    void AddTime(float time);
    // Eaten: gone on the next frame.
    void Consume();
    void Update() override;
};
