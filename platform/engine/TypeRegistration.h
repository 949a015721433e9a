#pragma once
// The registration template: included by the libraries' registration functions only, since it
// brings every field codec with it.
#include <array>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneCodec.h"
#include "platform/engine/Collider.h"
#include "platform/engine/JsonCodec.h"
#include "platform/engine/MathCodecs.h"
#include "platform/engine/Methods.h"
#include "platform/engine/RefCodec.h"
#include "platform/engine/ScriptDataCodec.h"
#include "platform/engine/Template.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

// The keys a component's JSON form keeps for itself, beside its fields.
inline constexpr std::array<std::string_view, 2> kComponentKeys{"type", "enabled"};

// Every key a component of type T may have in its JSON form: its own keys, then its fields.
template <class T>
constexpr auto ComponentKeys() {
    constexpr auto fields = FieldNames<T>();
    std::array<std::string_view, kComponentKeys.size() + fields.size()> keys{};
    std::size_t n = 0;
    for (std::string_view key : kComponentKeys) keys[n++] = key;
    for (std::string_view name : fields) keys[n++] = name;
    return keys;
}

// Whether every field of T has a name of its own, none of them the keys a component's JSON
// form keeps for itself: the form holds one value per name, and a copy of a component gives
// the same as its form read back only then.
template <class T>
constexpr bool FieldNamesDistinct() {
    constexpr auto keys = ComponentKeys<T>();
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t k = i + 1; k < keys.size(); ++k)
            if (keys[i] == keys[k]) return false;
    return true;
}

// A type's operations callable by name, built once by the compiler.
template <class T>
inline constexpr auto kMethodsOf = T::Methods();

// Calls the type's operation number I on a component of that type.
template <class T, std::size_t I>
void CallMethod(Component& c) {
    (static_cast<T&>(c).*(std::get<I>(kMethodsOf<T>).call))();
}

template <class T, class Base>
const TypeInfo& TypeRegistry::Register(std::string_view name) {
    static_assert(std::is_base_of_v<Base, T> || std::is_same_v<Base, T>);
    TypeInfo info{std::string(name), typeid(T), typeid(Base), nullptr, &kFrameStepsOf<T>, nullptr, nullptr, nullptr, nullptr, nullptr, {}};
    info.updateOrder = UpdateOrderOf<T>();
    info.asBehaviour = [](Component& c) -> Behaviour* {
        if constexpr (std::is_base_of_v<Behaviour, T>) return &static_cast<T&>(c);
        else return nullptr;
    };
    info.asCollider = [](Component& c) -> Collider* {
        if constexpr (std::is_base_of_v<Collider, T>) return &static_cast<T&>(c);
        else return nullptr;
    };
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (Reflected<T>) {
        static_assert(FieldNamesDistinct<T>(), "two fields share a name, or a field is named \"type\" or \"enabled\"");
        info.readFields = [](Component& c, const Json& j, LoadContext& ctx) {
            ReadFields(j, static_cast<T&>(c), ctx);
        };
        info.writeFields = [](const Component& c, Json& j, SaveContext& ctx) {
            WriteFields(static_cast<const T&>(c), j, ctx);
        };
        info.unknownKeys = [](const Json& j) {
            static constexpr auto keys = ComponentKeys<T>();
            return KeysNotNamed(j, keys);
        };
        info.readScriptFields = [](Component& c, const Json& j, ScriptDataContext& ctx) {
            ReadScriptFields(j, static_cast<T&>(c), ctx);
        };
        info.cloneFields = [](const Component& from, Component& to, CloneContext& ctx) {
            CloneFields(static_cast<const T&>(from), static_cast<T&>(to), ctx);
        };
    } else {
        info.unknownKeys = [](const Json& j) { return KeysNotNamed(j, kComponentKeys); };
    }
    if constexpr (HasMethods<T>) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (info.methods.push_back({std::string(std::get<I>(kMethodsOf<T>).name), &CallMethod<T, I>}), ...);
        }(std::make_index_sequence<std::tuple_size_v<decltype(kMethodsOf<T>)>>());
    }
    return Add(std::move(info));
}

}  // namespace engine
