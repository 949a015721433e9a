#pragma once
// The save-file format: indented JSON (two spaces a level) with one member per field, in
// field order. Numbers are written as text of our own so that nothing is rounded: a float as
// the shortest text that reads back to the same float (".0" appended to a whole number), a
// BigDecimal as {"Mantissa", "Exponent", "IsNegative"} with the mantissa's digits and scale
// exactly as held. Reading keeps the text of every decimal number for the same reason.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/numbers/BigDecimal.h"
#include "platform/engine/Fields.h"
#include "platform/engine/JsonWriter.h"
#include "refdata/BuildingState.h"
#include "refdata/CatType.h"
#include "refdata/OrderedDictionary.h"

namespace SaveJson {

using Json = nlohmann::ordered_json;
using ProjectQZR::Shared::BigDecimal;

using engine::JsonWriter;

// Parses JSON text; a decimal number (one with a point or an exponent) is kept as its text, in
// a binary value holding the characters, so that no digit or decimal place is lost. Throws
// nlohmann::json::parse_error on malformed text.
Json Parse(std::string_view text);

// Field codecs. Write appends one value; Read fills value from json and answers false (value
// unchanged) when the json is not of the field's form. Maps merge: each member of the json is
// set into the existing map.
void Write(JsonWriter& out, std::int32_t value);
void Write(JsonWriter& out, std::int64_t value);
void Write(JsonWriter& out, float value);
void Write(JsonWriter& out, bool value);
void Write(JsonWriter& out, const BigDecimal& value);
void Write(JsonWriter& out, BuildingState value);
bool Read(const Json& json, std::int32_t& value);
bool Read(const Json& json, std::int64_t& value);
bool Read(const Json& json, float& value);
bool Read(const Json& json, bool& value);
bool Read(const Json& json, BigDecimal& value);
bool Read(const Json& json, BuildingState& value);

std::string KeyText(int key);
std::string KeyText(CatType key);
bool ReadKey(std::string_view text, int& key);
bool ReadKey(std::string_view text, CatType& key);

template <class Key, class Value>
void Write(JsonWriter& out, const OrderedDictionary<Key, Value>& map) {
    out.BeginObject();
    for (const auto& [key, value] : map) {
        out.Key(KeyText(key));
        Write(out, value);
    }
    out.EndObject();
}

template <class Key, class Value>
bool Read(const Json& json, OrderedDictionary<Key, Value>& map) {
    if (!json.is_object()) return false;
    OrderedDictionary<Key, Value> merged = map;
    for (const auto& [text, member] : json.items()) {
        Key key{};
        Value value{};
        if (!ReadKey(text, key) || !Read(member, value)) return false;
        merged.Set(key, std::move(value));
    }
    map = std::move(merged);
    return true;
}

// The whole object: every field of T (its Fields() list) as one member, as the text of a save
// file, written into `text` (emptied first; a kept string is written in the room it has).
template <engine::Reflected T>
void WriteObject(const T& object, std::string& text) {
    JsonWriter out(text, 2);
    out.BeginObject();
    engine::VisitFields(object, [&](std::string_view name, const auto& member) {
        out.Key(name);
        Write(out, member);
    });
    out.EndObject();
    text += '\n';
}
template <engine::Reflected T>
std::string WriteObject(const T& object) {
    std::string text;
    WriteObject(object, text);
    return text;
}

// Applies every member of json that is of its field's form to object; members the json lacks
// leave their fields unchanged, members the object lacks are ignored, and a member of the wrong
// form leaves its field as it was. False when json is not an object or a member was of the
// wrong form, with the reason (naming every such member) in error.
template <engine::Reflected T>
bool ApplyObject(const Json& json, T& object, std::string& error) {
    if (!json.is_object()) {
        error = "the file does not hold a JSON object";
        return false;
    }
    std::string bad;
    engine::VisitFields(object, [&](std::string_view name, auto& member) {
        auto found = json.find(std::string(name));
        if (found == json.end()) return;
        auto read = member;
        if (Read(*found, read))
            member = std::move(read);
        else
            bad += (bad.empty() ? "" : ", ") + std::string(name);
    });
    if (bad.empty()) return true;
    error = "members not of their field's form, left as they were: " + bad;
    return false;
}

}  // namespace SaveJson
