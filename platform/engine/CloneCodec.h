#pragma once
// How field values are copied from a live component to its clone (ObjectCloner): each value
// gives what writing it as scene JSON and reading it back gives, without the JSON where a
// direct copy does the same. A type with no copy of its own here goes through its JsonCodec.
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/AssetRef.h"
#include "platform/engine/CloneContext.h"
#include "platform/engine/Color.h"
#include "platform/engine/JsonCodec.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Rect.h"
#include "platform/engine/RefCodec.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace engine {

template <class T, class Enable = void>
struct CloneCodec {
    static void Copy(const T& from, T& to, CloneContext& ctx) { ReadJson(WriteJson(from, ctx.saving()), to, ctx.loading()); }
};

template <class T>
void CloneValue(const T& from, T& to, CloneContext& ctx) {
    CloneCodec<T>::Copy(from, to, ctx);
}

// Copies the listed fields of a reflected value; the others keep what `to` was made with.
template <Reflected T>
void CloneFields(const T& from, T& to, CloneContext& ctx) {
    VisitFieldDescriptors<T>([&](const auto& field) { CloneValue(from.*(field.member), to.*(field.member), ctx); });
}

// Values whose JSON form holds them exactly.
template <class T>
inline constexpr bool kCopiedAsIs = std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string> ||
                                    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                                    std::is_same_v<T, Vector4> || std::is_same_v<T, Color> || std::is_same_v<T, Rect>;

template <class T>
struct CloneCodec<T, std::enable_if_t<kCopiedAsIs<T>>> {
    static void Copy(const T& from, T& to, CloneContext&) { to = from; }
};

// A number that is not finite is refused by the JSON reader (reported, the field kept).
template <class T>
struct CloneCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Copy(const T& from, T& to, CloneContext& ctx) {
        if (std::isfinite(from)) to = from;
        else ReadJson(WriteJson(from, ctx.saving()), to, ctx.loading());
    }
};

// Enumerations written by name (EnumCodec.h) read back only the values they name.
template <class T>
struct CloneCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Copy(const T& from, T& to, CloneContext& ctx) {
        if constexpr (requires { JsonCodec<T>::names; }) {
            if (static_cast<std::size_t>(from) >= JsonCodec<T>::names.size()) {
                ReadJson(WriteJson(from, ctx.saving()), to, ctx.loading());
                return;
            }
        }
        to = from;
    }
};

// A rotation is written as Euler angles and made again from them.
template <>
struct CloneCodec<Quaternion> {
    static void Copy(const Quaternion& from, Quaternion& to, CloneContext&) { to = Quaternion::Euler(from.eulerAngles()); }
};

template <Asset T>
struct CloneCodec<AssetRef<T>> {
    static void Copy(const AssetRef<T>& from, AssetRef<T>& to, CloneContext&) { to.path = from.path; }
};

template <class T>
struct CloneCodec<std::vector<T>> {
    static void Copy(const std::vector<T>& from, std::vector<T>& to, CloneContext& ctx) {
        // Sized first, so that references into the elements stay valid until resolved.
        to.clear();
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CloneValue(from[i], to[i], ctx);
    }
};

template <class T>
struct CloneCodec<T, std::enable_if_t<Reflected<T> && !std::is_base_of_v<Object, T>>> {
    static void Copy(const T& from, T& to, CloneContext& ctx) { CloneFields(from, to, ctx); }
};

// A shared plain record is copied into a record of the clone's own.
template <class T>
struct CloneCodec<std::shared_ptr<T>, std::enable_if_t<Reflected<T> && !std::is_base_of_v<Object, T>>> {
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, CloneContext& ctx) {
        if (!from) {
            to.reset();
            return;
        }
        auto copy = std::make_shared<std::remove_const_t<T>>();
        CloneValue(*from, *copy, ctx);
        to = std::move(copy);
    }
};

template <class T>
struct CloneCodec<Ref<T>> {
    static void Copy(const Ref<T>& from, Ref<T>& to, CloneContext& ctx) {
        T* target = from.get();
        if (!target) {
            to = nullptr;
            return;
        }
        const GameObject* go;
        if constexpr (std::is_same_v<T, GameObject>) go = target;
        else go = &target->gameObject();
        switch (ctx.Locate(*go)) {
        case CloneContext::Place::Outside:
            to = Ref<T>(target);
            return;
        case CloneContext::Place::Within:
            to = nullptr;
            ctx.AddReference(*go, &to, [](void* field, GameObject* counterpart) {
                *static_cast<Ref<T>*>(field) = ResolveOn<T>(counterpart);
            });
            return;
        case CloneContext::Place::ByPath:
            ReadJson(WriteJson(from, ctx.saving()), to, ctx.loading());
            return;
        }
    }
};

}  // namespace engine
