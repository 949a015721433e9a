/*
 * Reads the effects database from a JSON resource and turns the read status into an optional,
 * logging separate messages for a missing and a malformed asset so that callers need only test for
 * a value.
 */
#include "core/effects/VFXData.h"

#include "platform/engine/JsonResource.h"
#include "platform/engine/Log.h"

std::optional<VFXData> VFXData::Load(std::string_view path) {
    auto [data, status] = engine::ReadJsonResourceWithStatus<VFXData>(path);
    if (status == engine::JsonResourceStatus::Read) return data;
    engine::Log::Error(std::string(status == engine::JsonResourceStatus::Missing ? "effects database not found: "
                                                                                 : "effects database is malformed: ") +
                       std::string(path));
    return std::nullopt;
}
