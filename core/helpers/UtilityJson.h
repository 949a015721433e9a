#pragma once
// Utility's JSON text of reflected objects, apart from Utility.h so that only the files that
// write or read such text compile the JSON library and the codecs.
#include <optional>
#include <string>
#include <string_view>

#include "core/helpers/Utility.h"
#include "platform/engine/JsonCodec.h"
#include "platform/engine/JsonParser.h"
#include "platform/engine/JsonWriter.h"

template <class T>
std::string Utility::SerializeObject(const T& obj) {
    engine::SaveContext context;
    return engine::JsonText(engine::WriteJson(obj, context));
}

template <class T>
std::optional<T> Utility::DeserializeObject(std::string_view data) {
    const engine::Json json = engine::ParseJson(data);
    if (json.is_discarded()) return std::nullopt;
    T value{};
    engine::LoadContext context{"serialized object"};
    engine::ReadJson(json, value, context);
    if (context.errorCount() > 0) return std::nullopt;
    return value;
}
