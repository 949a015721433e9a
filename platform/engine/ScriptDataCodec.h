#pragma once
// Script data: the text form in which bundle templates carry the fields of the game's own
// components. It is one more reader over the field tables (Fields.h), beside the scene codec:
//   numbers, booleans, texts     the JSON value; a whole number into a decimal field is kept,
//                                a decimal into a whole-number field does not fit (zero)
//   enumerations                 the value's number as text, else the scene codec's form
//   Vector2, Vector3, Vector4    "(x, y[, z[, w]])"
//   Color                        "RGBA(r, g, b, a)" or "RGB(r, g, b)"
//   Rect                         "(x:1, y:2, width:3, height:4)"
//   Bounds                       {"Center": "(..)", "Extents": "(..)"}
//   Ref<T>                       the child path "0/2/1" of the object (roots, then children)
//   std::vector<T>               {"0": item, "1": item, ...}, appended to the list's content
//   records                      an object of field name to value
//   asset fields (ScriptAsset)   the asset's name: a carried asset, else deferred
// A value that does not fit its field leaves the field at its zero value. Numbers are read
// with a dot as decimal point whatever the device's language.
#include <any>
#include <concepts>
#include <charconv>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonCodec.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefCodec.h"
#include "platform/engine/ScriptAssetKind.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace engine {

class Component;
class GameObject;

// An asset field type declares `static constexpr ScriptAssetKind scriptAssetKind`, a `Ptr`
// type and members `std::string name` and `Ptr asset`.
template <class T>
concept ScriptAsset = requires(T t) {
    { T::scriptAssetKind } -> std::convertible_to<ScriptAssetKind>;
    t.name;
    t.asset;
};

// What the reader needs from its caller: objects by child path, carried assets by name and
// where deferred asset fields go.
class ScriptDataContext {
public:
    static constexpr int kMaxDepth = 32;

    virtual ~ScriptDataContext() = default;
    // The object at a child path; nullptr when the path is malformed or leads nowhere.
    virtual GameObject* ObjectAt(std::string_view path) const = 0;
    // The carried asset of that name (a Ptr of the field's type in the any), or empty.
    virtual std::any CarriedAsset(std::string_view name) const = 0;
    // An asset field that names no carried asset: `number` is 0 for a field, the element's
    // index + 1 in a list; `assign` fills it later while `owner` is alive.
    virtual void Defer(ScriptAssetKind kind, const std::string& assetName, const std::string& fieldName,
                       int number, std::function<void(const std::any&)> assign) = 0;
    virtual void Error(const std::string& message) = 0;

    // The component being filled, for the checked handles of deferred fields.
    Component* owner = nullptr;
    int depth = 0;
};

// Text forms, read with a dot as decimal point.
namespace scriptdata {
// Numbers separated by commas, each with leading spaces allowed; false when one is malformed.
bool ParseFloats(std::string_view text, float* out, size_t count);
// The text between the first and last character.
std::string_view Inner(std::string_view text, size_t dropFront);
bool ParseVector2(std::string_view text, Vector2& v);
bool ParseVector3(std::string_view text, Vector3& v);
bool ParseVector4(std::string_view text, Vector4& v);
bool ParseColor(std::string_view text, Color& c);
bool ParseRect(std::string_view text, Rect& r);
}  // namespace scriptdata

template <class T>
struct ScriptDataCodec;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Reads `j` into `v`; returns false when the value does not fit (the caller stores zero).
template <class T>
bool ReadScriptValue(const Json& j, T& v, ScriptDataContext& ctx, const std::string& name) {
    return ScriptDataCodec<T>::Read(j, v, ctx, name);
}

// Fills one field from the entry of `data` that names it, if any.
template <class M>
void ReadScriptField(const Json& data, std::string_view name, M& member, ScriptDataContext& ctx) {
    auto it = data.find(std::string(name));
    if (it == data.end()) return;
    if constexpr (ScriptAsset<M> || IsVector<M>::value) {
        // Filled in place: lists keep their content, deferred fields their address.
        ReadScriptValue(*it, member, ctx, std::string(name));
    } else {
        M value{};
        if (ReadScriptValue(*it, value, ctx, std::string(name))) member = std::move(value);
        else member = M{};
    }
}

// Fills every field of `obj` that `data` names, in declaration order.
template <Reflected T>
void ReadScriptFields(const Json& data, T& obj, ScriptDataContext& ctx) {
    if (!data.is_object()) return;
    if (++ctx.depth > ScriptDataContext::kMaxDepth) {
        ctx.Error("script data nested too deeply");
        --ctx.depth;
        return;
    }
    VisitFields(obj, [&](std::string_view name, auto& member) { ReadScriptField(data, name, member, ctx); });
    --ctx.depth;
}

template <class T>
struct ScriptDataCodec {
    static bool Read(const Json& j, T& v, ScriptDataContext&, const std::string&) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return false;
            v = j.get<bool>();
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            // Whole numbers only: the data's reader gives a number with a decimal point as a float.
            if (!j.is_number_integer() || !NumberFits<T>(j)) return false;
            v = j.get<T>();
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number() || !NumberFits<T>(j)) return false;
            v = j.get<T>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            if (!j.is_string()) return false;
            const std::string text = j.get<std::string>();
            std::underlying_type_t<T> n{};
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (ec == std::errc() && end == text.data() + text.size()) {
                v = static_cast<T>(n);
                return true;
            }
            LoadContext quiet("script data");
            JsonCodec<T>::Read(j, v, quiet);
            return quiet.errorCount() == 0;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return false;
            v = j.get<std::string>();
            if (v == "null") v.clear();  // a text "null" stands for no value
            return true;
        } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
                             std::is_same_v<T, Color> || std::is_same_v<T, Rect>) {
            if (!j.is_string()) return false;
            const std::string text = j.get<std::string>();
            if constexpr (std::is_same_v<T, Vector2>) return scriptdata::ParseVector2(text, v);
            else if constexpr (std::is_same_v<T, Vector3>) return scriptdata::ParseVector3(text, v);
            else if constexpr (std::is_same_v<T, Vector4>) return scriptdata::ParseVector4(text, v);
            else if constexpr (std::is_same_v<T, Color>) return scriptdata::ParseColor(text, v);
            else return scriptdata::ParseRect(text, v);
        } else if constexpr (std::is_same_v<T, Bounds>) {
            if (!j.is_object()) return false;
            Vector3 center, extents;
            if (auto c = j.find("Center"); c != j.end() && c->is_string()) scriptdata::ParseVector3(c->get<std::string>(), center);
            if (auto e = j.find("Extents"); e != j.end() && e->is_string()) scriptdata::ParseVector3(e->get<std::string>(), extents);
            v.center = center;
            v.extents = extents;
            return true;
        } else {
            // Any other value type: the scene codec's form.
            LoadContext quiet("script data");
            JsonCodec<T>::Read(j, v, quiet);
            return quiet.errorCount() == 0;
        }
    }
};

template <class T>
struct ScriptDataCodec<Ref<T>> {
    static bool Read(const Json& j, Ref<T>& v, ScriptDataContext& ctx, const std::string&) {
        if (!j.is_string()) return false;
        v = ResolveOn<T>(ctx.ObjectAt(j.get<std::string>()));
        return true;
    }
};

template <class T>
    requires ScriptAsset<T>
struct ScriptDataCodec<T> {
    static bool Read(const Json& j, T& v, ScriptDataContext& ctx, const std::string& name, int number = 0,
                     std::function<void(const std::any&)> assign = {}) {
        if (!j.is_string() || j.get<std::string>().empty()) return false;
        const std::string assetName = j.get<std::string>();
        const std::any carried = ctx.CarriedAsset(assetName);
        if (const auto* ptr = std::any_cast<typename T::Ptr>(&carried)) {
            v.name = assetName;
            v.asset = *ptr;
            return true;
        }
        if (!assign) assign = [&v, assetName](const std::any& a) {
            if (const auto* ptr = std::any_cast<typename T::Ptr>(&a)) {
                v.name = assetName;
                v.asset = *ptr;
            }
        };
        ctx.Defer(T::scriptAssetKind, assetName, name, number, std::move(assign));
        return true;
    }
};

template <class T>
struct ScriptDataCodec<std::vector<T>> {
    static bool Read(const Json& j, std::vector<T>& list, ScriptDataContext& ctx, const std::string& name) {
        if (!j.is_object()) return false;
        for (size_t i = 0; i < j.size(); ++i) {
            auto it = j.find(std::to_string(i));
            if (it == j.end()) continue;
            if constexpr (ScriptAsset<T>) {
                // A deferred element is filled at its place later, padding the list as needed.
                T element;
                const std::any carried = ctx.CarriedAsset(it->is_string() ? it->get<std::string>() : std::string());
                if (std::any_cast<typename T::Ptr>(&carried)) {
                    if (ScriptDataCodec<T>::Read(*it, element, ctx, name)) list.push_back(std::move(element));
                } else if (it->is_string() && !it->get<std::string>().empty()) {
                    const std::string assetName = it->get<std::string>();
                    const int number = int(i) + 1;
                    ctx.Defer(T::scriptAssetKind, assetName, name, number, [&list, number, assetName](const std::any& a) {
                        const auto* ptr = std::any_cast<typename T::Ptr>(&a);
                        if (!ptr) return;
                        const size_t index = size_t(number - 1);
                        T filled;
                        filled.name = assetName;
                        filled.asset = *ptr;
                        if (index < list.size()) list[index] = std::move(filled);
                        else {
                            list.resize(index);
                            list.push_back(std::move(filled));
                        }
                    });
                }
            } else {
                T element{};
                if (ReadScriptValue(*it, element, ctx, name)) list.push_back(std::move(element));
            }
        }
        return true;
    }
};

template <class T>
    requires(Reflected<T> && !std::is_base_of_v<Object, T> && !ScriptAsset<T>)
struct ScriptDataCodec<T> {
    static bool Read(const Json& j, T& v, ScriptDataContext& ctx, const std::string&) {
        if (!j.is_object()) return false;
        v = T{};
        ReadScriptFields(j, v, ctx);
        return true;
    }
};

}  // namespace engine
