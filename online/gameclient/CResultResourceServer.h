#pragma once
#include <cstdint>
#include <string>

#include "online/gameclient/EResourceErrorCode.h"
#include "online/gameclient/EServerGroupType.h"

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
};

}  // namespace YARQ::WebEngine::NetworkCommon
