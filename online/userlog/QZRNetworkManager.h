#pragma once
#include <string>

#include "online/userlog/EAdsResultType.h"
#include "online/userlog/EAdsType.h"
#include "platform/engine/Behaviour.h"

// The game's analytics client: chooses the user-log address for the server group and marks the
// account logged in at the title's login step, and reports each funnel step once per device.
// At creation it sets up the resource-server client with the configured check address.
class QZRNetworkManager : public engine::Behaviour {
public:
    static constexpr const char* playerprefs_prevFunnelStep = "PrevFunnelStep";
    // Used when the common configuration names no address for the server group.
    static constexpr const char* DefaultLogURL = "https://127.0.0.1:10000/WriteLog";

    // The registered instance when live, else the first active one in the loaded scenes, else a
    // new one on a scene object "Editmode_QZRNetworkManager".
    static QZRNetworkManager& Instance();

    void Awake() override;

    // Chooses the user-log address, then logs in: the account counts as logged in from here on.
    void SendConnect();
    // Only a step above the highest one reported before ("PrevFunnelStep") is reported and kept.
    void SendLogFunnel(int funnelStep);
    // The record of an advertisement start (result None) or outcome.
    void SendLogAds(UserLog::WebAPI::EAdsType adsType, UserLog::WebAPI::EAdsResultType result);
    // Whether the application has started quitting.
    bool ApplicationQuit() const;

    const std::string& logApiUrl() const { return m_logApiUrl; }

private:
    std::string m_logApiUrl;
};
