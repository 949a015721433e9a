#pragma once
#include "platform/engine/GameObject.h"

// Makes tip objects from the built-in template.
class TipFactory {
public:
    static constexpr const char* ResourcesPath = "Prefabs/Tip";

    const char* GetResourcesPath() const { return ResourcesPath; }
    // A copy of the tip template under parent at its local origin; nothing (with an error
    // logged) when the template is missing.
    engine::GameObject* AddTipObject(engine::Transform* parent) const;
};
