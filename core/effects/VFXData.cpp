#include "core/effects/VFXData.h"

#include "platform/engine/JsonCodec.h"
#include "platform/engine/LoadContext.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

std::optional<VFXData> VFXData::Load(std::string_view path) {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("effects database not found: " + std::string(path));
        return std::nullopt;
    }
    const engine::Json json = engine::Json::parse(*text, nullptr, false);
    VFXData data;
    engine::LoadContext context{std::string(path)};
    if (!json.is_discarded()) engine::ReadFields(json, data, context);
    if (json.is_discarded() || context.errorCount() > 0) {
        engine::Log::Error("effects database is malformed: " + std::string(path));
        return std::nullopt;
    }
    return data;
}
