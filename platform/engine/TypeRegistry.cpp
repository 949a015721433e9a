#include "platform/engine/TypeRegistry.h"

#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {
struct Tables {
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};
Tables& tables() {
    static Tables t;
    return t;
}
}  // namespace

const TypeInfo& TypeRegistry::Add(TypeInfo info) {
    Tables& t = tables();
    if (auto same = t.byType.find(info.type); same != t.byType.end()) {
        if (same->second->name == info.name) return *same->second;
        throw std::logic_error("type registered under two names: \"" + same->second->name + "\" and \"" +
                               info.name + "\"");
    }
    if (t.byName.count(info.name))
        throw std::logic_error("two component types share the name \"" + info.name + "\"");
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo* p = owned.get();
    t.types.push_back(std::move(owned));
    t.byName[p->name] = p;
    t.byType.emplace(p->type, p);
    return *p;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& m = tables().byName;
    auto it = m.find(std::string(name));
    return it == m.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& m = tables().byType;
    auto it = m.find(type);
    return it == m.end() ? nullptr : it->second;
}

const TypeInfo* TypeInfo::base() const {
    return baseType == type ? nullptr : TypeRegistry::Find(baseType);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (t == &other) return true;
    return false;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const MethodInfo& m : t->methods)
            if (m.name == methodName) return &m;
    return nullptr;
}

}  // namespace engine
