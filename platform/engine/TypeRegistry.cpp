/*
 * Keeps one process-wide set of tables of component types and answers lookups by name, C++ type
 * and method. Register builds a TypeInfo and hands it to Add, which files it in all the tables;
 * types are not removed here. Lookups that climb to base types resolve each base through the same
 * tables and cache the answer in the TypeInfo, using the number of registered types to tell when
 * that answer may be out of date.
 */
#include "platform/engine/TypeRegistry.h"

#include <stdexcept>
#include <unordered_map>

#include "platform/engine/MethodName.h"

namespace engine {
namespace {
// Names are looked up as they stand in the data, without a copy.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
struct Tables {
    // Each TypeInfo is held by pointer so its address stays the same as the vector grows; both
    // maps and the references given to callers rely on that.
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};
Tables& tables() {
    static Tables t;
    return t;
}
}  // namespace

const TypeInfo& TypeRegistry::Add(TypeInfo info) {
    Tables& t = tables();
    // Checked before anything is changed, so a refused registration leaves the tables as they
    // were.
    if (auto same = t.byType.find(info.type); same != t.byType.end()) {
        if (same->second->name == info.name) return *same->second;
        throw std::logic_error("type registered under two names: \"" + same->second->name + "\" and \"" +
                               info.name + "\"");
    }
    if (t.byName.count(info.name))
        throw std::logic_error("two component types share the name \"" + info.name + "\"");
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo* p = owned.get();
    // Taken before the push, so the first type gets 0 and `types[index]` is the type itself.
    p->index = static_cast<int>(t.types.size());
    for (MethodInfo& m : p->methods) m.id = MethodName::Intern(m.name);
    t.types.push_back(std::move(owned));
    t.byName[p->name] = p;
    t.byType.emplace(p->type, p);
    return *p;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& m = tables().byName;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

std::size_t TypeRegistry::count() { return tables().types.size(); }

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& m = tables().byType;
    auto it = m.find(type);
    return it == m.end() ? nullptr : it->second;
}

const TypeInfo* TypeInfo::base() const {
    // A base registered later than this type is found on a later call; a root type (its own
    // base) has none.
    if (resolvedBase || baseLookedUpAt == TypeRegistry::count()) return resolvedBase;
    // With 5 types registered and the base missing, further calls return null at once until a
    // sixth is added.
    baseLookedUpAt = TypeRegistry::count();
    if (baseType != type) resolvedBase = TypeRegistry::Find(baseType);
    return resolvedBase;
}

const TypeInfo* FindTypeInfo(std::type_index type) { return TypeRegistry::Find(type); }

bool TypeIsA(const TypeInfo& type, const TypeInfo& base) { return type.IsA(base); }

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Comparing addresses is enough because Add keeps one record per C++ type.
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

const MethodInfo* TypeInfo::FindMethod(uint32_t methodId) const {
    if (methodId == 0) return nullptr;
    const std::size_t registered = TypeRegistry::count();
    // A miss is cached as well, as a null lastMethod; a newly registered base changes the count
    // and forces a new search.
    if (methodId == lastMethodId && lastMethodAt == registered) return lastMethod;
    const MethodInfo* found = nullptr;
    for (const TypeInfo* t = this; t && !found; t = t->base())
        for (const MethodInfo& m : t->methods)
            if (m.id == methodId) {
                found = &m;
                break;
            }
    lastMethodId = methodId;
    lastMethod = found;
    lastMethodAt = registered;
    return found;
}

}  // namespace engine
