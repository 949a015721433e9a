/*
 * Builds a detached copy of an object tree in two passes. CloneNode walks depth first, making a
 * node's transform and components before its children, and one CloneContext is shared by the whole
 * walk. Clone lets that context resolve references after the tree is complete, because a component
 * may point at an object that is copied later.
 */
#include "platform/engine/ObjectCloner.h"

#include <string>

#include "platform/engine/CloneContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {
namespace {
// As deep as the scene builder builds.
constexpr int kMaxDepth = 256;
}  // namespace

std::unique_ptr<GameObject> ObjectCloner::Clone(const GameObject& original) {
    CloneContext ctx(original);
    std::unique_ptr<GameObject> root = CloneNode(original, ctx, 0);
    if (root) ctx.ResolveAgainst(*root);
    return root;
}

std::unique_ptr<GameObject> ObjectCloner::CloneNode(const GameObject& source, CloneContext& ctx, int depth) {
    // The root has depth 0, so depths 0 to 255 are copied. A node at depth 256 is reported and
    // dropped with its subtree, while the levels above it are still copied.
    if (depth >= kMaxDepth) {
        ctx.Error("the tree nests deeper than " + std::to_string(kMaxDepth) + " levels");
        return nullptr;
    }
    auto go = std::unique_ptr<GameObject>(new GameObject());
    ObjectSlots::Register(*go);
    // Room for every component and child at once: the lists allocate only what they keep.
    go->components_.reserve(source.components().size());
    go->SetName("GameObject");
    go->AttachTransform();
    go->ReserveChildren(source.children().size());
    go->SetName(source.name());
    go->SetActive(source.activeSelf());
    // An out-of-range layer such as 32 is reported, and the copy keeps the layer it was created
    // with.
    if (source.layer() < 0 || source.layer() > 31) ctx.Error("layer out of range: " + std::to_string(source.layer()));
    else go->SetLayer(source.layer());
    go->SetTag(source.tag());
    const Transform& from = source.transform();
    Transform& to = go->transform();
    to.SetLocalPosition(from.localPosition());
    // The rotation is made again from its Euler angles, as the JSON form holds it.
    to.SetLocalEulerAngles(from.localEulerAngles());
    to.SetLocalScale(from.localScale());

    for (const auto& c : source.components()) {
        // The transform was made by AttachTransform and filled above; taking it here too would add
        // a second one.
        if (c.get() == &from || c->destroyed()) continue;
        const TypeInfo* type = c->typeInfo();
        if (!type) continue;
        if (!type->create) {
            ctx.Error("component type '" + type->name + "' is abstract");
            continue;
        }
        std::unique_ptr<Component> comp = type->create();
        if (type->cloneFields) type->cloneFields(*c, *comp, ctx);
        if (Behaviour* b = type->asBehaviour(*comp)) b->flags_.enabled = static_cast<const Behaviour&>(*c).enabled();
        go->Attach(std::move(comp), *type);
    }
    for (const auto& sourceChild : source.children()) {
        if (sourceChild->destroyed()) continue;
        std::unique_ptr<GameObject> child = CloneNode(*sourceChild, ctx, depth + 1);
        if (!child) continue;
        child->LinkParent(go.get());
        go->children_.push_back(std::move(child));
    }
    return go;
}

}  // namespace engine
