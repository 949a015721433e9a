#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/JsonCodec.h"
#include "platform/engine/MathCodecs.h"
#include "platform/engine/Methods.h"
#include "platform/engine/RefCodec.h"
#include "platform/engine/Template.h"

namespace engine {

class Component;

struct MethodInfo {
    std::string name;
    std::function<void(Component&)> call;
    uint32_t id = 0;  // MethodName id of `name`, set at registration
};

// What the engine knows of a component type: its name, base, how to make one, how to read
// and write its fields, and its operations callable by name.
struct TypeInfo {
    std::string name;
    std::type_index type;
    std::type_index baseType;
    std::function<std::unique_ptr<Component>()> create;  // empty for an abstract type
    uint8_t hooks = 0;
    std::function<void(Component&, const Json&, LoadContext&)> readFields;
    std::function<void(const Component&, Json&, SaveContext&)> writeFields;
    std::function<std::vector<std::string>(const Json&)> unknownKeys;
    std::vector<MethodInfo> methods;
    // Steps in Update/LateUpdate before higher values (the type's `UpdateOrder`, default 0).
    int updateOrder = 0;
    // Dense number of the type in the registry (per-type component lists).
    int index = -1;
    mutable const TypeInfo* resolvedBase = nullptr;
    // Number of registered types when the base was last looked up: an unregistered base is
    // looked up again only after more types were registered.
    mutable std::size_t baseLookedUpAt = 0;
    // The last operation looked up by id (a message sent every frame finds it at once), valid
    // while no type was registered since.
    mutable uint32_t lastMethodId = 0;
    mutable const MethodInfo* lastMethod = nullptr;
    mutable std::size_t lastMethodAt = 0;

    const TypeInfo* base() const;
    bool IsA(const TypeInfo& other) const;
    // This type's operation of that name, else its nearest base's.
    const MethodInfo* FindMethod(std::string_view name) const;
    const MethodInfo* FindMethod(uint32_t methodId) const;
};

class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    static std::size_t count();

    template <class T, class Base>
    static const TypeInfo& Register(std::string_view name);

private:
    static TypeInfo& Add(TypeInfo info);
};

template <class T, class Base>
const TypeInfo& TypeRegistry::Register(std::string_view name) {
    static_assert(std::is_base_of_v<Base, T> || std::is_same_v<Base, T>);
    TypeInfo info{std::string(name), typeid(T), typeid(Base), {}, HooksOf<T>(), {}, {}, {}, {}};
    info.updateOrder = UpdateOrderOf<T>();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (Reflected<T>) {
        info.readFields = [](Component& c, const Json& j, LoadContext& ctx) {
            ReadFields(j, static_cast<T&>(c), ctx);
        };
        info.writeFields = [](const Component& c, Json& j, SaveContext& ctx) {
            WriteFields(static_cast<const T&>(c), j, ctx);
        };
        info.unknownKeys = [](const Json& j) { return UnknownKeys<T>(j, {"type", "enabled"}); };
    } else {
        info.unknownKeys = [](const Json& j) {
            std::vector<std::string> unknown;
            for (auto it = j.begin(); it != j.end(); ++it)
                if (it.key() != "type" && it.key() != "enabled") unknown.push_back(it.key());
            return unknown;
        };
    }
    if constexpr (HasMethods<T>) {
        std::apply(
            [&](const auto&... m) {
                (info.methods.push_back(
                     {std::string(m.name), [call = m.call](Component& c) { (static_cast<T&>(c).*call)(); }}),
                 ...);
            },
            T::Methods());
    }
    return Add(std::move(info));
}

namespace detail {
constexpr std::string_view ShortName(std::string_view qualified) {
    size_t colon = qualified.rfind("::");
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 2);
}
}  // namespace detail

}  // namespace engine

// Registers a component type under its short name; put it in the type's .cpp file.
#define WHISK_COMPONENT(Type, Base) WHISK_COMPONENT_AT(Type, Base, __LINE__)
#define WHISK_COMPONENT_AT(Type, Base, line) WHISK_COMPONENT_AT2(Type, Base, line)
#define WHISK_COMPONENT_AT2(Type, Base, line)                                    \
    static const ::engine::TypeInfo& whisk_registered_type_##line [[maybe_unused]] = \
        ::engine::TypeRegistry::Register<Type, Base>(::engine::detail::ShortName(#Type))
