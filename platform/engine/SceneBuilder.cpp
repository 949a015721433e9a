/*
 * Builds detached object trees from JSON nodes and writes live trees back as JSON. Build takes one
 * of two paths: a template node builds the template's tree in a load context of its own and then
 * lays the node's keys over its root, while a plain node gets its transform, its keys, its
 * components and then its children by recursion. Both paths share one static stack, which bounds
 * the depth and catches templates that contain themselves. A component or child that cannot be
 * built is left out and the rest of the tree still stands.
 */
#include "platform/engine/SceneBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Template.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {
namespace {

// Trees nest no deeper than this; deeper nodes are refused, so that a damaged file cannot
// exhaust the stack.
constexpr int kMaxDepth = 256;

// The templates whose instances are being built, outermost first, and the nesting depth of
// the node being built: a template that contains itself is refused instead of being built
// without end. The builder runs on the main thread only.
// The paths are the texts of the template nodes being built, which outlive their build.
struct BuildStack {
    std::vector<std::string_view> templates;
    int depth = 0;
};
BuildStack& Building() {
    static BuildStack stack;
    return stack;
}

// Enters a level for as long as it lives. The destructor undoes exactly what the constructor did,
// so the early returns in Build leave the stack balanced; copying is barred because a copy would
// leave the level twice.
class NestedBuild {
public:
    explicit NestedBuild(const std::string* templatePath = nullptr) : templated_(templatePath != nullptr) {
        ++Building().depth;
        if (templated_) Building().templates.push_back(*templatePath);
    }
    ~NestedBuild() {
        --Building().depth;
        if (templated_) Building().templates.pop_back();
    }
    NestedBuild(const NestedBuild&) = delete;
    NestedBuild& operator=(const NestedBuild&) = delete;

private:
    bool templated_;
};

bool IsBeingBuilt(std::string_view templatePath) {
    const auto& templates = Building().templates;
    return std::find(templates.begin(), templates.end(), templatePath) != templates.end();
}

// Leaves v untouched unless there are exactly three numbers, so the caller sets nothing from a
// half-read vector.
bool ReadVector(const Json& j, Vector3& v, LoadContext& ctx) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number()) {
        ctx.Error("expected [x, y, z]");
        return false;
    }
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return true;
}

Json WriteVector(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }

void ApplyTransform(const Json& j, Transform& t, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected a transform object");
        return;
    }
    // One scratch vector serves the three keys: each setter runs only after its own successful
    // read. A malformed key is reported and that part keeps its value, while the others still
    // apply.
    Vector3 v;
    if (auto it = j.find("position"); it != j.end() && ReadVector(*it, v, ctx)) t.SetLocalPosition(v);
    if (auto it = j.find("rotation"); it != j.end() && ReadVector(*it, v, ctx)) t.SetLocalEulerAngles(v);
    if (auto it = j.find("scale"); it != j.end() && ReadVector(*it, v, ctx)) t.SetLocalScale(v);
}

// The keys of a node the builder reads, found in one pass over it: the first of each name, as
// a look-up of each would find.
struct NodeKeys {
    const Json* name = nullptr;
    const Json* active = nullptr;
    const Json* layer = nullptr;
    const Json* tag = nullptr;
    const Json* transform = nullptr;
    const Json* components = nullptr;
    const Json* children = nullptr;
    const Json* templatePath = nullptr;

    explicit NodeKeys(const Json& node) {
        for (auto it = node.begin(); it != node.end(); ++it)
            if (const Json** slot = Slot(it.key()); slot && !*slot) *slot = &*it;
    }

private:
    const Json** Slot(const std::string& key) {
        if (key == "name") return &name;
        if (key == "active") return &active;
        if (key == "layer") return &layer;
        if (key == "tag") return &tag;
        if (key == "transform") return &transform;
        if (key == "components") return &components;
        if (key == "children") return &children;
        if (key == "template") return &templatePath;
        return nullptr;
    }
};

// A key that is absent leaves the object as it is. That lets the same function fill a new object
// and override a template's root, where only the keys given may change anything.
void ApplyObjectKeys(const NodeKeys& keys, GameObject& go, LoadContext& ctx) {
    if (const Json* it = keys.name; it && it->is_string()) go.SetName(it->get_ref<const std::string&>());
    if (const Json* it = keys.active; it && it->is_boolean()) go.SetActive(it->get<bool>());
    if (const Json* it = keys.layer) {
        // Read as long long so that a large number is not cut down to int before the range check:
        // 31 is accepted, 32 is reported and the layer stays.
        if (it->is_number_integer()) {
            // A layer is a bit of a 32-bit mask.
            const auto layer = it->get<long long>();
            if (layer < 0 || layer > 31) ctx.Error("layer out of range: " + std::to_string(layer));
            else go.SetLayer(static_cast<int>(layer));
        } else if (it->is_string()) {
            const std::string& name = it->get_ref<const std::string&>();
            int layer = LayerMask::NameToLayer(name);
            if (layer < 0) ctx.Error("unknown layer " + name);
            else go.SetLayer(layer);
        }
    }
    if (const Json* it = keys.tag; it && it->is_string()) go.SetTag(it->get_ref<const std::string&>());
    if (const Json* it = keys.transform) ApplyTransform(*it, go.transform(), ctx);
}

}  // namespace

std::unique_ptr<GameObject> SceneBuilder::Build(const Json& node, LoadContext& ctx, InstanceRoom room) {
    if (!node.is_object()) {
        ctx.Error("expected an object node");
        return nullptr;
    }
    // The outermost node is checked at depth 0, so 256 levels build and the next is refused. A
    // template instance uses two levels: one for the node that names it and one for the template's
    // root.
    if (Building().depth >= kMaxDepth) {
        ctx.Error("the tree nests deeper than " + std::to_string(kMaxDepth) + " levels");
        return nullptr;
    }
    const NodeKeys keys(node);
    if (const Json* it = keys.templatePath) {
        static const std::string noPath;
        // Both choices are existing strings, so path is a reference without a copy, and the view
        // of it kept on the build stack stays valid until the nested build ends.
        const std::string& path = it->is_string() ? it->get_ref<const std::string&>() : noPath;
        // Only templates still being built count: if A holds B and B holds A, the stack is A, B
        // when the second A is met, and it is refused. Two siblings may use the same template,
        // since the first is popped before the second starts.
        if (IsBeingBuilt(path)) {
            ctx.Error("template " + path + " contains itself");
            return nullptr;
        }
        // Held until the return, so the tree being walked stays alive during the nested build.
        std::shared_ptr<const Template> tmpl = Template::Load(path);
        if (!tmpl) {
            ctx.Error("missing template " + path);
            return nullptr;
        }
        NestedBuild nested(&path);
        // The instance's own references resolve within the template.
        LoadContext inner(LoadContext::Borrowed{tmpl->path()});
        // The caller's room is passed on because the template's root becomes the object returned
        // to the caller.
        std::unique_ptr<GameObject> go = Build(tmpl->tree(), inner, room);
        if (!go) return nullptr;
        // Needs the finished instance, since the references are looked up from its root.
        inner.ResolveAgainst(*go);
        // Comes last so that the node's keys win over the template's. Components and children
        // listed beside "template" are not read here.
        ApplyObjectKeys(keys, *go, ctx);
        return go;
    }

    NestedBuild nested;
    auto go = std::unique_ptr<GameObject>(new GameObject());
    ObjectSlots::Register(*go);
    const Json* components = keys.components;
    const Json* children = keys.children;
    // Room for the transform, every component and every child at once, and for what the caller adds.
    const bool listsComponents = components && components->is_array();
    const bool listsChildren = children && children->is_array();
    // The 1 is the transform: two listed components and room for three more reserve 6.
    go->components_.reserve(1 + (listsComponents ? components->size() : 0) + static_cast<std::size_t>(room.components));
    go->SetName("GameObject");
    // Must come before ApplyObjectKeys, which writes through go.transform().
    go->AttachTransform();
    go->ReserveChildren((listsChildren ? children->size() : 0) + static_cast<std::size_t>(room.children));
    // Applied before the components so that their error messages carry the node's own name.
    ApplyObjectKeys(keys, *go, ctx);

    if (listsComponents) {
        for (const Json& c : *components) {
            auto typeField = c.find("type");
            const std::string_view typeName =
                typeField != c.end() && typeField->is_string() ? typeField->get_ref<const std::string&>() : std::string_view();
            const TypeInfo* type = TypeRegistry::Find(typeName);
            if (!type) {
                ctx.Error("unknown component type '" + std::string(typeName) + "' on " + go->name());
                continue;
            }
            if (!type->create) {
                ctx.Error("component type '" + std::string(typeName) + "' is abstract");
                continue;
            }
            // Unknown fields are only reported; the component is still created and its known
            // fields read.
            for (const std::string& key : type->unknownKeys(c))
                ctx.Error("unknown field '" + key + "' of " + std::string(typeName) + " on " + go->name());
            std::unique_ptr<Component> comp = type->create();
            if (type->readFields) type->readFields(*comp, c, ctx);
            if (Behaviour* b = type->asBehaviour(*comp))
                if (auto e = c.find("enabled"); e != c.end() && e->is_boolean()) b->flags_.enabled = e->get<bool>();
            // Hands over ownership, so the fields and the enabled flag have to be set before this.
            go->Attach(std::move(comp), *type);
        }
    }
    if (listsChildren) {
        for (const Json& childNode : *children) {
            std::unique_ptr<GameObject> child = Build(childNode, ctx);
            if (!child) continue;
            // Linked before the move, which leaves child empty.
            child->LinkParent(go.get());
            go->children_.push_back(std::move(child));
        }
    }
    return go;
}

// Writes plain nodes only: an object built from a template is written out in full, with no
// "template" key. The layer goes out as a number, which ApplyObjectKeys accepts as well as a name.
Json SceneBuilder::Serialize(const GameObject& go, SaveContext& ctx) {
    Json node = Json::object();
    node["name"] = go.name();
    node["active"] = go.activeSelf();
    node["layer"] = go.layer();
    node["tag"] = go.tag();
    const Transform& t = go.transform();
    node["transform"] = {{"position", WriteVector(t.localPosition())},
                         {"rotation", WriteVector(t.localEulerAngles())},
                         {"scale", WriteVector(t.localScale())}};
    Json components = Json::array();
    for (const auto& c : go.components()) {
        // The transform has its own key above, and listing it again would make Build create a
        // second one.
        if (c.get() == &go.transform() || c->destroyed()) continue;
        const TypeInfo* type = c->typeInfo();
        // Without type information there is no name by which Build could find the type again.
        if (!type) continue;
        Json cj = {{"type", type->name}};
        if (auto* b = dynamic_cast<const Behaviour*>(c.get())) cj["enabled"] = b->enabled();
        if (type->writeFields) type->writeFields(*c, cj, ctx);
        components.push_back(std::move(cj));
    }
    node["components"] = std::move(components);
    Json children = Json::array();
    for (const auto& child : go.children())
        if (!child->destroyed()) children.push_back(Serialize(*child, ctx));
    node["children"] = std::move(children);
    return node;
}

}  // namespace engine
