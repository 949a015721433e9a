#pragma once
#include <cstdint>
#include <string>

#include "core/helpers/EServerGroupType.h"
#include "online/gameclient/EResourceErrorCode.h"
#include "platform/engine/FieldsFwd.h"

namespace YARQ::WebEngine::NetworkCommon {

// The resource server's answer: which server group this client is in, which versions of the
// table archive, asset list and localisation file to use and where to fetch them, whether an
// update is required or recommended, and whether the service is in maintenance.
struct CResultResourceServer {
    EResourceErrorCode ErrorCode = EResourceErrorCode::SUCCESS;
    EServerGroupType ServerGroupType = EServerGroupType::None;
    int32_t ResourceVersion = 0;
    std::string MarketURL;
    bool IsRecommendUpdate = false;
    std::string RefsFileName;
    std::string BaseAssetURL;
    std::string AvFileName;
    std::string LocalFileName;
    std::string ServerURL;
    std::string MaintenanceURL;
    int32_t RemainMaintenanceSec = 0;

    // The members the answer carries. MaintenanceURL is not among them: the client never
    // takes it from the answer.
    template <class R = CResultResourceServer>
    static constexpr auto Fields() {
        return engine::FieldList(
            engine::F("ErrorCode", &R::ErrorCode), engine::F("ResourceVersion", &R::ResourceVersion),
            engine::F("AvFileName", &R::AvFileName), engine::F("MarketURL", &R::MarketURL),
            engine::F("RefsFileName", &R::RefsFileName), engine::F("BaseAssetURL", &R::BaseAssetURL),
            engine::F("LocalFileName", &R::LocalFileName), engine::F("ServerURL", &R::ServerURL),
            engine::F("IsRecommendUpdate", &R::IsRecommendUpdate), engine::F("ServerGroupType", &R::ServerGroupType),
            engine::F("RemainMaintenanceSec", &R::RemainMaintenanceSec));
    }
};

}  // namespace YARQ::WebEngine::NetworkCommon
