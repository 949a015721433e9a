/*
 * Turns a compiler's type name into the short class name by demangling it and then trimming both
 * ends.
 */
#include "platform/engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Cut before the namespace search, since arguments may hold "::" too: "a::List<b::Item>"
    // becomes "a::List", then "List".
    if (size_t angle = name.find('<'); angle != std::string::npos) name.resize(angle);
    if (size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace engine
