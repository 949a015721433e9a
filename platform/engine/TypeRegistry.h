#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/JsonFwd.h"

namespace engine {

class Behaviour;
class CloneContext;
class Collider;
struct FrameSteps;
class Component;
class LoadContext;
struct SaveContext;
class ScriptDataContext;

struct MethodInfo {
    std::string name;
    void (*call)(Component&) = nullptr;
    uint32_t id = 0;  // MethodName id of `name`, set at registration
};

// What the engine knows of a component type: its name, base, how to make one, how to read
// and write its fields, and its operations callable by name. The hooks are plain function
// pointers (captureless lambdas of TypeRegistry::Register): a std::function would make each
// registration file compile a handler class for every hook of every type it registers.
struct TypeInfo {
    std::string name;
    std::type_index type;
    std::type_index baseType;
    std::unique_ptr<Component> (*create)() = nullptr;  // null for an abstract type
    const FrameSteps* steps = nullptr;  // kFrameStepsOf<T>
    void (*readFields)(Component&, const Json&, LoadContext&) = nullptr;
    void (*writeFields)(const Component&, Json&, SaveContext&) = nullptr;
    std::vector<std::string> (*unknownKeys)(const Json&) = nullptr;
    // Fills the fields from bundle script data (ScriptDataCodec.h); null without a field list.
    void (*readScriptFields)(Component&, const Json&, ScriptDataContext&) = nullptr;
    // Copies the fields of a component of this type into a new one (ObjectCloner).
    void (*cloneFields)(const Component&, Component&, CloneContext&) = nullptr;
    std::vector<MethodInfo> methods;
    // A component of exactly this type as a Behaviour and as a Collider (nullptr when it is
    // none): the answers of the casts, without casting.
    Behaviour* (*asBehaviour)(Component&) = nullptr;
    Collider* (*asCollider)(Component&) = nullptr;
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

// The component types scenes and templates can name. Every library registers its own types
// from an explicit function (RegisterCoreTypes() and so on), which the runner calls from one
// list and a test program calls for what it uses. Registering a type again is a no-op; a
// second type under a name already taken is refused (std::logic_error).
class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    static std::size_t count();

    // Defined in TypeRegistration.h, which brings the field codecs: only registration
    // functions include it.
    template <class T, class Base>
    static const TypeInfo& Register(std::string_view name);

private:
    static const TypeInfo& Add(TypeInfo info);
};

}  // namespace engine
