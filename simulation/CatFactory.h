#pragma once
#include <string>

#include "platform/engine/Transform.h"
#include "refdata/CatType.h"

class Actor;

// Makes the scene object of a new cat from the cat template and equips it for its kind: the
// staff or customer tree, the actor component and its speech bubble.
class CatFactory {
public:
    static constexpr const char* TemplatePath = "Prefabs/CatActor";
    static constexpr const char* ServerTree = "Behavior/Server";
    static constexpr const char* CustomerTree = "Behavior/Customer";

    std::string GetResourcesPath(CatType /*type*/) const { return TemplatePath; }
    // Nothing when the template is missing or the kind is not a cat's.
    Actor* AddActor(CatType type, engine::Transform* parent) const;
};
