#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// The short name of a C++ type: without namespaces and template arguments
// ("ui::PanelMain" -> "PanelMain").
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace engine
