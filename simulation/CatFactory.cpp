/*
 * Builds a cat in a fixed order: the kind is checked, the template is loaded and instantiated
 * under the parent, its behavior tree is pointed at the staff or customer asset, and the
 * components are added last. A null result from any of the first steps ends the work before
 * anything is added.
 */
#include "simulation/CatFactory.h"

#include "platform/behavior/BehaviorTree.h"
#include "platform/engine/Template.h"
#include "platform/engine/World.h"
#include "simulation/ActCustomer.h"
#include "simulation/ActServer.h"
#include "simulation/PerfectFood.h"
#include "simulation/SpeechBubble.h"

Actor* CatFactory::AddActor(CatType type, engine::Transform* parent) const {
    const bool staff = type == CatType::Master || type == CatType::Chef || type == CatType::Waiter;
    if (!staff && type != CatType::Customer) return nullptr;
    std::shared_ptr<const engine::Template> cat = engine::Template::Load(TemplatePath);
    if (!cat) return nullptr;
    // Room on the root for the components added below.
    engine::GameObject* made = engine::Instantiate(cat.get(), parent, {.components = staff ? 3 : 2});
    if (!made) return nullptr;
    made->transform().SetLocalPosition(engine::Vector3::zero());
    if (auto* tree = made->GetComponent<behavior::BehaviorTree>()) tree->SetExternalBehavior(staff ? ServerTree : CustomerTree);
    Actor* actor = nullptr;
    // Staff get three components here (PerfectFood, ActServer, SpeechBubble) and customers two.
    // These are the counts passed to Instantiate above, so an added component changes both places.
    if (staff) {
        made->AddComponent<PerfectFood>();
        actor = made->AddComponent<ActServer>();
    } else {
        actor = made->AddComponent<ActCustomer>();
    }
    made->AddComponent<SpeechBubble>();
    return actor;
}
