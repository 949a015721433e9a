/*
 * Loads the tip template and places a copy under the given parent; the shared pointer keeps the
 * template alive while it is copied.
 */
#include "simulation/TipFactory.h"

#include "platform/engine/Template.h"
#include "platform/engine/World.h"

engine::GameObject* TipFactory::AddTipObject(engine::Transform* parent) const {
    const std::shared_ptr<const engine::Template> made = engine::Template::Load(ResourcesPath);
    if (!made) return nullptr;
    engine::GameObject* tip = engine::Instantiate(made.get(), parent);
    if (tip) tip->transform().SetLocalPosition(engine::Vector3::zero());
    return tip;
}
