#pragma once
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/numbers/Decimal.h"
#include "online/webengine/TypeName.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonParser.h"
#include "platform/engine/JsonWriter.h"

namespace YARQ::WebEngine::Utility {

// The JSON writer and reader for the plain JSON requests beside the binary protocol, driven by
// the engine's field tables (a record's fields by name, in order; the binary options Key and
// NotWritten do not apply here). Written without white space; enumerations as numbers; a
// std::optional that is empty as null; std::map as an object keyed by the key's text;
// std::pair as {"Key":k,"Value":v}.
class JsonConvert {
public:
    template <class T>
    static std::string Serialize(const T& value) {
        engine::JsonWriter out;
        Write(out, value);
        return out.text();
    }
    // nullopt for an empty text or JSON null; throws std::invalid_argument for text that is not
    // JSON or does not convert to T.
    template <class T>
    static std::optional<T> Deserialize(const std::string& json) {
        if (json.empty()) return std::nullopt;
        std::string error;
        const engine::Json parsed = engine::ParseJson(json, &error);
        if (parsed.is_discarded()) throw std::invalid_argument(error);
        return FromJson<T>(parsed);
    }
    // The same from JSON already read: nullopt for null; throws for a value that does not convert.
    template <class T>
    static std::optional<T> FromJson(const engine::Json& parsed) {
        if (parsed.is_null()) return std::nullopt;
        T value{};
        Read(parsed, value);
        return value;
    }

private:
    template <class T>
    struct IsPair : std::false_type {};
    template <class A, class B>
    struct IsPair<std::pair<A, B>> : std::true_type {};

    template <class T>
    static void Write(engine::JsonWriter& out, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            out.Bool(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            char text[64];
            auto [end, ec] = std::to_chars(text, text + sizeof text, value);
            out.Literal(std::string_view(text, end));
        } else if constexpr (std::is_arithmetic_v<T>) {
            out.Literal(std::to_string(value));
        } else if constexpr (std::is_enum_v<T>) {
            out.Integer(static_cast<int32_t>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            out.String(value);
        } else if constexpr (std::is_same_v<T, Decimal>) {
            out.Literal(value.ToInvariantString());
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            out.String(value.ToRoundTripString());
        } else if constexpr (IsPair<T>::value) {
            out.BeginObject();
            out.Key("Key");
            Write(out, value.first);
            out.Key("Value");
            Write(out, value.second);
            out.EndObject();
        } else if constexpr (requires { value.has_value(); }) {
            if (value) Write(out, *value);
            else out.Null();
        } else if constexpr (requires { typename T::mapped_type; }) {
            out.BeginObject();
            for (const auto& [key, item] : value) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(key)>, std::string>) {
                    out.Key(key);
                } else {
                    engine::JsonWriter keyText;
                    Write(keyText, key);
                    out.Key(keyText.text());
                }
                Write(out, item);
            }
            out.EndObject();
        } else if constexpr (requires { value.begin(); value.size(); }) {
            out.BeginArray();
            for (const auto& item : value) Write(out, item);
            out.EndArray();
        } else {
            static_assert(engine::Reflected<T>, "JsonConvert carries values, texts, lists, maps and records");
            out.BeginObject();
            engine::VisitFields(value, [&](std::string_view name, const auto& member) {
                out.Key(name);
                Write(out, member);
            });
            out.EndObject();
        }
    }

    // The parsed value as text: strings as they are, other scalars in their JSON form.
    static std::string TextOf(const engine::Json& j) { return j.is_string() ? j.get<std::string>() : j.dump(); }

    template <class T>
    static void Read(const engine::Json& j, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            if (j.is_boolean()) value = j.get<bool>();
            else {
                const std::string text = TextOf(j);
                if (text == "true" || text == "True") value = true;
                else if (text == "false" || text == "False") value = false;
                else throw std::invalid_argument("String '" + text + "' was not recognized as a valid Boolean.");
            }
        } else if constexpr (std::is_arithmetic_v<T>) {
            const std::string text = TextOf(j);
            T number{};
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (ec != std::errc() || end != text.data() + text.size())
                throw std::invalid_argument("Input string '" + text + "' was not in a correct format for " +
                                            std::string(NetworkCommon::TypeNameOf<T>()) + ".");
            value = number;
        } else if constexpr (std::is_enum_v<T>) {
            const std::string text = TextOf(j);
            int32_t number = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
            // Our enumerations carry no name table: only numbers are read.
            if (ec != std::errc() || end != text.data() + text.size())
                throw std::invalid_argument("Requested value '" + text + "' was not found.");
            value = static_cast<T>(number);
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = j.is_null() ? std::string() : TextOf(j);
        } else if constexpr (std::is_same_v<T, Decimal>) {
            value = Decimal::ParseInvariant(TextOf(j));
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            auto parsed = engine::DateTime::ParseRoundTrip(TextOf(j));
            if (!parsed) throw std::invalid_argument("String '" + TextOf(j) + "' was not recognized as a valid DateTime.");
            value = *parsed;
        } else if constexpr (IsPair<T>::value) {
            if (!j.is_object()) throw std::invalid_argument("a key-value pair needs an object");
            if (auto it = j.find("Key"); it != j.end()) Read(*it, value.first);
            if (auto it = j.find("Value"); it != j.end()) Read(*it, value.second);
        } else if constexpr (requires { value.has_value(); }) {
            if (j.is_null()) value.reset();
            else Read(j, value.emplace());
        } else if constexpr (requires { typename T::mapped_type; }) {
            if (!j.is_object()) throw std::invalid_argument("a dictionary needs an object");
            value.clear();
            for (auto it = j.begin(); it != j.end(); ++it) {
                typename T::key_type key{};
                Read(engine::Json(it.key()), key);
                typename T::mapped_type item{};
                Read(it.value(), item);
                if (!value.emplace(std::move(key), std::move(item)).second)
                    throw std::invalid_argument("An item with the same key has already been added.");
            }
        } else if constexpr (requires { value.begin(); value.size(); }) {
            if (!j.is_array()) throw std::invalid_argument("a list needs an array");
            value.clear();
            value.resize(j.size());
            for (size_t i = 0; i < j.size(); ++i) Read(j[i], value[i]);
        } else {
            static_assert(engine::Reflected<T>);
            if (!j.is_object()) return;
            engine::VisitFields(value, [&](std::string_view name, auto& member) {
                if (auto it = j.find(std::string(name)); it != j.end()) Read(*it, member);
            });
        }
    }
};

}  // namespace YARQ::WebEngine::Utility
