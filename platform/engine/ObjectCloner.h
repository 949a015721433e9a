#pragma once
#include <memory>

namespace engine {

class CloneContext;
class GameObject;

// Copies a live object tree into a detached one (no life-cycle calls yet), giving what
// writing it as scene JSON (SceneBuilder::Serialize) and building that (SceneBuilder::Build)
// gives, without the JSON: the same objects, components, names and values, made in the same
// order; destroyed objects and components are left out; references into the tree point into
// the copy, references out of it stay.
class ObjectCloner {
public:
    static std::unique_ptr<GameObject> Clone(const GameObject& original);

private:
    static std::unique_ptr<GameObject> CloneNode(const GameObject& source, CloneContext& ctx, int depth);
};

}  // namespace engine
