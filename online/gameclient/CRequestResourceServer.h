#pragma once
#include <cstdint>
#include <string>

#include "core/helpers/EStoreType.h"
#include "online/gameclient/EServerGroupType.h"
#include "platform/engine/Fields.h"

namespace YARQ::WebEngine::NetworkCommon {

// The resource-server check request, posted as a JSON object with these members in this
// order (enumerations as their numbers), written by the field-table JSON codec:
//   {"BuildVersionString":"1.01.01.000001","StoreType":1,"ResourceVersion":3,"ForcedServerGroupType":0}
struct CRequestResourceServer {
    std::string BuildVersionString;
    EStoreType StoreType = EStoreType::AOS;
    int32_t ResourceVersion = 0;
    EServerGroupType ForcedServerGroupType = EServerGroupType::None;

    static constexpr auto Fields() {
        using R = CRequestResourceServer;
        return engine::FieldList(engine::F("BuildVersionString", &R::BuildVersionString),
                                 engine::F("StoreType", &R::StoreType), engine::F("ResourceVersion", &R::ResourceVersion),
                                 engine::F("ForcedServerGroupType", &R::ForcedServerGroupType));
    }
};

}  // namespace YARQ::WebEngine::NetworkCommon
