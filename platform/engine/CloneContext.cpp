#include "platform/engine/CloneContext.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RefCodec.h"

namespace engine {
namespace {
// The list of references kept over the run, and whether a clone is using it.
template <class Reference>
struct SharedList {
    static inline std::vector<Reference> list;
    static inline bool taken = false;
};

// Whether the path form writes this name as it is: a name that is empty or holds the
// separator is read back otherwise.
bool PlainName(const std::string& name) { return !name.empty() && name.find('/') == std::string::npos; }
}  // namespace

CloneContext::CloneContext(const GameObject& sourceRoot) : sourceRoot_(sourceRoot), saving_{&sourceRoot} {
    using Shared = SharedList<Reference>;
    sharesList_ = !Shared::taken;
    Shared::taken = Shared::taken || sharesList_;
    references_ = sharesList_ ? &Shared::list : &own_;
}

CloneContext::~CloneContext() {
    if (!sharesList_) return;
    SharedList<Reference>::list.clear();
    SharedList<Reference>::taken = false;
}

LoadContext& CloneContext::loading() {
    if (!loading_) loading_.emplace("copy of " + sourceRoot_.name());
    return *loading_;
}

CloneContext::Place CloneContext::Locate(const GameObject& target) const {
    bool plain = true;
    for (const GameObject* g = &target; g; g = g->parent()) {
        plain = plain && PlainName(g->name());
        if (g == &sourceRoot_) return plain ? Place::Within : Place::ByPath;
    }
    return Place::Outside;
}

void CloneContext::AddReference(const GameObject& target, void* field, Apply apply) {
    references_->push_back({&target, field, apply});
}

GameObject* CloneContext::Counterpart(const GameObject& source, GameObject& cloneRoot) const {
    if (&source == &sourceRoot_) return &cloneRoot;
    GameObject* parent = Counterpart(*source.parent(), cloneRoot);
    if (!parent) return nullptr;
    // The first child of that name, as a path is looked up.
    for (const auto& child : parent->children())
        if (!child->destroyed() && child->name() == source.name()) return child.get();
    return nullptr;
}

void CloneContext::ResolveAgainst(GameObject& cloneRoot) {
    for (const Reference& r : *references_) {
        GameObject* found = Counterpart(*r.target, cloneRoot);
        if (!found) Error("reference to a missing object: " + PathWithin(*r.target, sourceRoot_));
        r.apply(r.field, found);
    }
    references_->clear();
    if (loading_) loading_->ResolveAgainst(cloneRoot);
}

}  // namespace engine
