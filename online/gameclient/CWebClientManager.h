#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/singletons/CSingleton.h"
#include "core/helpers/EStoreType.h"
#include "online/gameclient/CBuildVersion.h"
#include "online/gameclient/CResultResourceServer.h"
#include "platform/web/HttpResponse.h"

namespace API::WebClient {

using YARQ::WebEngine::NetworkCommon::CBuildVersion;
using YARQ::WebEngine::NetworkCommon::CResultResourceServer;
using YARQ::WebEngine::NetworkCommon::EServerGroupType;

// The game's web client: the resource-server check. One process-wide instance; its answer
// handler is called on the main thread, exactly once per check.
class CWebClientManager : public YARQ::Engine::Utility::CSingleton<CWebClientManager> {
public:
    std::function<void(const CResultResourceServer&)> CheckResourceServerHandler;
    std::function<void(const std::exception&)> ExceptionHandler;

    CWebClientManager();

    // Sets the check address (an absolute URL), the store and the build version text (the
    // store's build text when empty). False, with the error passed to ExceptionHandler, when
    // one of them is unusable; an unusable address leaves the client without an address, so
    // that a check then fails at once.
    bool Initialize(const std::string& resourceServerURL, EStoreType storeType, const std::string& buildVersion);

    // Posts the check request and returns; the handler receives the parsed answer, or after any
    // failure (no address, no connection, time-out, bad answer) an answer whose ErrorCode is
    // INVALID unless the answer's own code was read first. requestTimeout is in milliseconds,
    // at least 1000.
    void CheckResourceServer(int32_t curResourceVersion, EServerGroupType forcedServerGroupType,
                             int32_t requestTimeout);

    // Reads a check answer: the result and, when reading stopped early, the error (also for a
    // member the reader takes that holds an object or a list).
    static CResultResourceServer ReadResourceServerAnswer(const web::HttpResponse& response, std::string& error);

    EStoreType StoreType() const { return m_storeType; }
    const CBuildVersion& BuildVersion() const { return m_buildVersion; }
    int32_t ReqeustTimeOut() const { return m_requestTimeOut; }
    const std::string& ResourceServerURL() const { return m_ResourceServerURL; }

private:
    void ResourceRequestCallback(const web::HttpResponse& response);
    void ReportError(const std::string& message);
    void Answer(const CResultResourceServer& result);

    std::string m_ResourceServerURL;
    EStoreType m_storeType = EStoreType::AOS;
    CBuildVersion m_buildVersion = CBuildVersion::MinValue();
    int32_t m_requestTimeOut = 15000;
};

}  // namespace API::WebClient
