#pragma once
// Reading a data resource through its field table: the one way a JSON resource becomes a
// typed value (effect databases, the audio clip list and mixers, shader variant lists,
// scripted-player scripts, ...).
//
//   struct ClipList {
//       std::vector<ClipEntry> clips;
//       template <class Self = ClipList>
//       static constexpr auto Fields() { return engine::FieldList(engine::F("clips", &Self::clips)); }
//   };
//   std::optional<ClipList> list = engine::ReadJsonResource<ClipList>("Audio/Clips", {"clips"});
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/JsonCodec.h"
#include "platform/engine/LoadContext.h"
#include "platform/engine/Resources.h"

namespace engine {

// How a JSON resource was read.
enum class JsonResourceStatus { Read, Missing, Malformed };

// `value` holds what was read whenever the resource is a JSON object with the required keys,
// also when some field did not read (Malformed), so a reader of a list may keep the good
// entries.
template <class T>
struct JsonResourceResult {
    std::optional<T> value;
    JsonResourceStatus status = JsonResourceStatus::Missing;
};

// Reads T's fields from the JSON object at `path`. Missing: nothing is logged. Malformed
// (not JSON, not an object, a required key absent, or a field whose value does not read):
// each problem is logged as "<path>: <problem>". Keys that name no field are ignored.
template <Reflected T>
JsonResourceResult<T> ReadJsonResourceWithStatus(std::string_view path,
                                                 std::initializer_list<std::string_view> required = {}) {
    if (!Resources::Find(path)) return {std::nullopt, JsonResourceStatus::Missing};
    const std::optional<Json> json = Resources::LoadJson(path);
    if (!json) return {std::nullopt, JsonResourceStatus::Malformed};
    LoadContext context{std::string(path)};
    if (!json->is_object()) {
        context.Error("expected a JSON object");
        return {std::nullopt, JsonResourceStatus::Malformed};
    }
    for (std::string_view key : required)
        if (!json->contains(std::string(key))) context.Error("the key \"" + std::string(key) + "\" is missing");
    if (context.errorCount() > 0) return {std::nullopt, JsonResourceStatus::Malformed};
    T value{};
    ReadFields(*json, value, context);
    return {std::move(value), context.errorCount() > 0 ? JsonResourceStatus::Malformed : JsonResourceStatus::Read};
}

// The value alone: nothing when the resource is missing or malformed (see above).
template <Reflected T>
std::optional<T> ReadJsonResource(std::string_view path, std::initializer_list<std::string_view> required = {}) {
    JsonResourceResult<T> result = ReadJsonResourceWithStatus<T>(path, required);
    if (result.status != JsonResourceStatus::Read) return std::nullopt;
    return std::move(result.value);
}

}  // namespace engine
