#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "online/userlog/CUserLog.h"
#include "online/userlog/EAdsResultType.h"
#include "online/userlog/EAdsType.h"
#include "online/userlog/OfflineLogCache.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/DateTime.h"

// The game's analytics client. At the title's login step it chooses the user-log address for
// the server group, sends the login record and, once that was delivered, the records cached
// offline; from then on it reports each whole minute of the first ten minutes of play and adds
// the session seconds up. Records are sent at once on the calling thread, or with "LogThread"
// "1" through one worker thread; a record that is not delivered waits in the offline cache.
// In serverless mode nothing is sent, queued or cached. At creation it also sets up the
// resource-server client.
class QZRNetworkManager : public engine::Behaviour {
public:
    using CUserLog = UserLog::WebAPI::CUserLog;
    using OfflineLogCache = UserLog::WebAPI::OfflineLogCache;

    static constexpr const char* playerprefs_nruRetentionCheckTime = "NRURetentionCheckTime";
    static constexpr const char* playerprefs_sessionTime = "SessionTime";
    static constexpr const char* playerprefs_prevFunnelStep = "PrevFunnelStep";
    // Used when the common configuration names no address for the server group (a build
    // setting).
    static const char* const DefaultLogURL;
    static constexpr int RetentionEndSeconds = 600;
    static constexpr int RetentionStepSeconds = 10;
    static constexpr int SessionStepSeconds = 30;

    // The registered instance when live, else the first active one in the loaded scenes, else a
    // new one on a scene object "Editmode_QZRNetworkManager".
    static QZRNetworkManager& Instance();

    ~QZRNetworkManager() override { StopWorker(); }
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Chooses the user-log address, then logs in.
    void SendConnect();
    // Only a step above the highest one reported before ("PrevFunnelStep") is reported and kept.
    void SendLogFunnel(int funnelStep);
    // The record of an advertisement start (result None) or outcome.
    void SendLogAds(UserLog::WebAPI::EAdsType adsType, UserLog::WebAPI::EAdsResultType result);
    void SendRestUpgarde(uint8_t stageID, const std::optional<std::vector<uint8_t>>& restUpgradeSkillIDs);
    void SendCollection(uint8_t stageID, const std::vector<UserLog::WebAPI::CollectionInfo>& collectionInfos);
    void SendTenMinRetention(int playMinute);

    // Sends at once, or through the worker with "LogThread" "1".
    void TrySendLog(const CUserLog& record);
    // Sends on this thread; a failed record goes to the cache when isSaveWhenFail. True when
    // delivered (the answered player ID is then kept).
    bool SendImmediateLog(const CUserLog& record, bool isSaveWhenFail);
    void SendReserveLog(const CUserLog& record);
    // Appends a record to the offline cache.
    void SaveLog(const CUserLog& record);
    // Sends the cached records again; those that fail stay.
    void TrySendCachedLog();

    // Whether the application has started quitting.
    bool ApplicationQuit() const;
    bool IsChangeServer() const { return m_isChangeServer; }
    const std::string& logApiUrl() const { return m_logApiUrl; }
    const std::string& LogFilePath() const { return _logFilePath; }
    OfflineLogCache& cache() { return *m_cache; }
    // Stops the worker, which leaves what it still held in the journal.
    void StopWorker();
    // Fast-forwarding: blocks until the live manager's worker holds no record (each send ends
    // within its time-out), so what it delivered or kept is on the timeline of the next frame
    // rather than wherever the thread happened to get to.
    static void WaitForWorker();

    static bool IsServerless();
    static bool UsesLogThread();

private:
    struct Reserved {
        std::unique_ptr<CUserLog> record;
        uint64_t ticket = 0;
    };

    void Login();
    // The record with the account's player ID and the current time.
    template <class Record>
    Record NewRecord() const;
    bool Deliver(const CUserLog& record, int64_t& answeredPid) const;
    void CheckReserveLogLoop();
    void ArmCounters();

    std::string m_logApiUrl;
    std::string _logFilePath;
    std::unique_ptr<OfflineLogCache> m_cache;
    bool m_isChangeServer = false;
    engine::DateTime _nruRetentionCheckTime = engine::DateTime::MaxValue();
    int32_t _currentNRURetentionCheckIntervalTime = RetentionStepSeconds;
    engine::DateTime _nextSessionCheckTime = engine::DateTime::MaxValue();

    std::mutex _lockObject;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Reserved> _reserveLogs;
    bool m_workerBusy = false;  // a record taken from _reserveLogs is not settled yet
    bool m_stopWorker = false;
    std::thread _logThread;
};
