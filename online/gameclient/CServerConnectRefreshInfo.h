#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/helpers/EServerGroupType.h"
#include "platform/engine/FieldsFwd.h"

namespace YARQ::WebEngine::NetworkCommon {

// The server-connection refresh information of a server group: the user count threshold and
// the game servers with their build and user counts. The game neither sends nor reads it.
struct CServerConnectRefreshInfo {
    struct CConnectInfo {
        std::string ServerIP;
        int32_t ServerPort = 0;
        std::string BuildVersion;
        int32_t UserCnt = 0;
        template <class Self = CConnectInfo>
        static constexpr auto Fields() {
            return engine::FieldList(engine::F("ServerIP", &Self::ServerIP),
                                     engine::F("ServerPort", &Self::ServerPort),
                                     engine::F("BuildVersion", &Self::BuildVersion),
                                     engine::F("UserCnt", &Self::UserCnt));
        }
    };

    EServerGroupType ServerGroupType = EServerGroupType::None;
    int32_t ThreshouldUserCnt = 0;
    std::vector<CConnectInfo> ConnectInfos;
    template <class T = CServerConnectRefreshInfo>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("ServerGroupType", &T::ServerGroupType),
                                 engine::F("ThreshouldUserCnt", &T::ThreshouldUserCnt),
                                 engine::F("ConnectInfos", &T::ConnectInfos));
    }
};

}  // namespace YARQ::WebEngine::NetworkCommon
