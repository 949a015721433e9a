#pragma once
// Registers a component type that a test program defines for itself (a recording behaviour,
// a fixture panel), at the program's start. Library types are registered by their libraries'
// registration functions, which each test program calls from its RegisterTestTypes().
#include "platform/engine/TypeRegistration.h"

#define WHISK_TEST_COMPONENT(Type, Base) WHISK_TEST_COMPONENT_AT(Type, Base, __LINE__)
#define WHISK_TEST_COMPONENT_AT(Type, Base, line) WHISK_TEST_COMPONENT_AT2(Type, Base, line)
#define WHISK_TEST_COMPONENT_AT2(Type, Base, line)                                         \
    static const ::engine::TypeInfo& whisk_test_type_##line [[maybe_unused]] =            \
        ::engine::TypeRegistry::Register<Type, Base>(::engine::detail::ShortName(#Type))

namespace engine::detail {
constexpr std::string_view ShortName(std::string_view qualified) {
    size_t colon = qualified.rfind("::");
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 2);
}
}  // namespace engine::detail
