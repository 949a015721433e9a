#include "platform/engine/ComponentIndex.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {
namespace {
struct TypeList {
    std::vector<Ref<Component>> components;
    std::size_t live = 0;
    bool dirty = false;
};
struct Index {
    std::vector<TypeList> byType;
    std::vector<int> dirtyTypes;
    std::size_t unregisteredLive = 0;
    uint64_t version = 0;
};
// Never destroyed: a world that outlives the other statics (one held in a static) still
// unregisters its components at exit.
Index& index() {
    static Index* i = new Index();
    return *i;
}
TypeList& ListFor(const TypeInfo& type) {
    auto& lists = index().byType;
    if (static_cast<std::size_t>(type.index) >= lists.size()) lists.resize(type.index + 1);
    return lists[type.index];
}
}  // namespace

void ComponentIndex::Add(Component& component) {
    // Every object has a transform; finds of transforms walk the tree, so they are not listed.
    if (component.indexed_ || (!component.type_ && typeid(component) == typeid(Transform))) return;
    component.indexed_ = true;
    ++index().version;
    if (!component.type_) {
        ++index().unregisteredLive;
        return;
    }
    for (const TypeInfo* t = component.type_; t; t = t->base()) {
        TypeList& list = ListFor(*t);
        list.components.emplace_back(&component);
        ++list.live;
    }
}

void ComponentIndex::Remove(Component& component) {
    if (!component.indexed_) return;
    component.indexed_ = false;
    Index& i = index();
    ++i.version;
    if (!component.type_) {
        --i.unregisteredLive;
        return;
    }
    for (const TypeInfo* t = component.type_; t; t = t->base()) {
        TypeList& list = ListFor(*t);
        --list.live;
        if (!list.dirty) {
            list.dirty = true;
            i.dirtyTypes.push_back(t->index);
        }
    }
}

bool ComponentIndex::MayExist(const TypeInfo* type) {
    if (!type || index().unregisteredLive > 0) return true;
    const auto& lists = index().byType;
    return static_cast<std::size_t>(type->index) < lists.size() && lists[type->index].live > 0;
}

uint64_t ComponentIndex::version() { return index().version; }

const std::vector<Ref<Component>>& ComponentIndex::Of(const TypeInfo& type) { return ListFor(type).components; }

void ComponentIndex::Compact() {
    Index& i = index();
    for (int t : i.dirtyTypes) {
        TypeList& list = i.byType[t];
        // Only once half of it reads as missing: a frame that destroys one component does not
        // walk the long lists of the common base types.
        if (list.components.size() >= 2 * list.live)
            std::erase_if(list.components, [](const Ref<Component>& c) { return !c; });
        list.dirty = false;
    }
    i.dirtyTypes.clear();
}

}  // namespace engine
