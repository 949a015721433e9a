#pragma once
#include <typeindex>
#include <typeinfo>

namespace engine {

struct TypeInfo;

// The registered type for a C++ type, or nullptr (light: no codecs, for the finding templates).
const TypeInfo* FindTypeInfo(std::type_index type);
// Whether `type` is `base` or registered as derived from it.
bool TypeIsA(const TypeInfo& type, const TypeInfo& base);

// FindTypeInfo(T), remembered once found.
template <class T>
const TypeInfo* TypeOf() {
    static const TypeInfo* found = nullptr;
    if (!found) found = FindTypeInfo(std::type_index(typeid(T)));
    return found;
}

}  // namespace engine
