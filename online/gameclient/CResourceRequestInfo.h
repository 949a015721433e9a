/*
 * Holds the body that CWebClientManager::CheckResourceServer fills and serializes, with both
 * enumerations already cast to plain numbers.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/FieldsFwd.h"

namespace YARQ::WebEngine::NetworkCommon {

// The resource-server check request, written as JSON in this field order.
struct CResourceRequestInfo {
    std::string BuildVersionString;
    int32_t StoreType = 0;
    int32_t ResourceVersion = 0;
    int32_t ForcedServerGroupType = 0;
    // As a template it is instantiated only where Fields is used, so this header manages with the
    // forward declarations.
    template <class T = CResourceRequestInfo>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("BuildVersionString", &T::BuildVersionString),
                                 engine::F("StoreType", &T::StoreType), engine::F("ResourceVersion", &T::ResourceVersion),
                                 engine::F("ForcedServerGroupType", &T::ForcedServerGroupType));
    }
};

}  // namespace YARQ::WebEngine::NetworkCommon
