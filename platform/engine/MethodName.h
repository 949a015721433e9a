#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Names of operations callable by name (delayed calls, messages, clip events), interned once
// so that a call compares numbers, never strings. Id 0 names nothing.
class MethodName {
public:
    // The id of this name, added when new.
    static uint32_t Intern(std::string_view name);
    // The id of this name, or 0 when no operation of any type has it.
    static uint32_t Lookup(std::string_view name);
    static const std::string& Text(uint32_t id);
};

}  // namespace engine
