/*
 * Builds analytics records and sends them to the log server, keeping failed ones on disk.
 * SendConnect sets the address and logs in, and a delivered login starts the replay of cached
 * records. The kind-specific methods fill a record and hand it to TrySendLog, which sends on the
 * caller's thread or queues it for a worker; both paths journal it first, and serverless mode
 * skips both. Awake has to run before any send, as it creates the cache. _lockObject guards the
 * queue and the worker's flags, while the cache has a lock of its own.
 */
#include "online/userlog/QZRNetworkManager.h"

#include "content/versions/ClientVersion.h"
#include "core/helpers/CommonDefine.h"
#include "core/helpers/Utility.h"
#include "online/gameclient/CWebClientManager.h"
#include "online/services/AccountManager.h"
#include "online/userlog/CUserLogWriter.h"
#include "online/userlog/CachingLogInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "refdata/CReferenceManager.h"

const char* const QZRNetworkManager::DefaultLogURL = WHISK_DEV_LOG_URL;

namespace {

using namespace UserLog::WebAPI;
using engine::PlayerPrefs;

engine::Ref<QZRNetworkManager>& Slot() {
    static engine::Ref<QZRNetworkManager> instance;
    return instance;
}

const YARQ::ReferenceTable::CRefCommonConfig* FindConfig(const char* key) {
    return YARQ::ReferenceTable::References().FindRefCommonConfig(std::string(key));
}

// A missing row counts as off, and so does any value other than exactly "1", such as "true".
bool ConfigIsOne(const char* key) {
    const auto* row = FindConfig(key);
    return row && row->Value() == "1";
}

const char* LogUrlKey(YARQ::WebEngine::NetworkCommon::EServerGroupType group) {
    using YARQ::WebEngine::NetworkCommon::EServerGroupType;
    switch (group) {
        case EServerGroupType::QA: return "QALogURL";
        case EServerGroupType::Review: return "ReviewLogURL";
        case EServerGroupType::Release: return "ReleaseLogURL";
        default: return "DevLogURL";
    }
}

std::string KindName(const CUserLog& record) { return UserLogTypeName(record.UserLogType); }

// A timeline line; from the worker it is handed to the main thread.
void Report(std::string text, bool onWorker) {
    if (!onWorker) {
        engine::Log::Info(text);
        return;
    }
    engine::MainThreadQueue::Post([text = std::move(text)] { engine::Log::Info(text); });
}

// Called once per replayed line, so an ID saved from one answer is used for the lines after it.
CachingLogInfo::Now ReplayNow() {
    return {AccountManager::Instance().PID(), engine::SystemLanguageName(engine::Application::systemLanguage()),
            engine::Application::deviceUniqueIdentifier()};
}

}  // namespace

QZRNetworkManager& QZRNetworkManager::Instance() {
    engine::Ref<QZRNetworkManager>& slot = Slot();
    if (!slot) slot = engine::FindObjectOfType<QZRNetworkManager>();
    // Awake stores the new component in the slot, so it has to have run when AddComponent returns.
    if (!slot) engine::GameObject::Create("Editmode_QZRNetworkManager")->AddComponent<QZRNetworkManager>();
    return *slot.get();
}

bool QZRNetworkManager::IsServerless() { return ConfigIsOne("EnableServerlessMode"); }
bool QZRNetworkManager::UsesLogThread() { return ConfigIsOne("LogThread"); }

void QZRNetworkManager::Awake() {
    Slot() = this;
    engine::DontDestroyOnLoad(&gameObject());
    m_isChangeServer = false;
    _logFilePath = engine::Application::persistentDataPath() + "/" + OfflineLogCache::FileName;
    m_cache = std::make_unique<OfflineLogCache>(engine::Application::persistentDataPath());
    auto& client = API::WebClient::CWebClientManager::Instance();
    client.ExceptionHandler = nullptr;
    client.Initialize(CommonDefine::resource_url, CommonDefine::StoreType, ClientVersion::BuildVersionDetailString());
}

void QZRNetworkManager::OnDestroy() { StopWorker(); }

void QZRNetworkManager::OnApplicationQuit() { StopWorker(); }

void QZRNetworkManager::StopWorker() {
    {
        std::lock_guard lock(_lockObject);
        m_stopWorker = true;
    }
    m_wake.notify_all();
    m_idle.notify_all();
    // The join is outside the lock because the worker needs the lock to finish its current record.
    // A second call finds nothing to join, so both quitting and destruction may come here.
    if (_logThread.joinable()) _logThread.join();
}

void QZRNetworkManager::WaitForWorker() {
    QZRNetworkManager* const manager = Slot().get();
    if (!manager) return;
    std::unique_lock lock(manager->_lockObject);
    // The worker sets m_workerBusy in the same locked section that takes a record off the queue,
    // so there is no moment when a record is in neither.
    manager->m_idle.wait(lock, [manager] {
        return manager->m_stopWorker || (manager->_reserveLogs.empty() && !manager->m_workerBusy);
    });
}

void QZRNetworkManager::SendConnect() {
    const auto* row = FindConfig(LogUrlKey(ClientVersion::CurrServer));
    m_logApiUrl = row ? row->Value() : DefaultLogURL;
    // Has to be set before Login, which sends the first record.
    CUserLogWriter::SetApiURL(m_logApiUrl);
    Login();
}

template <class Record>
Record QZRNetworkManager::NewRecord() const {
    return Record(AccountManager::Instance().PID(), engine::Clock::UtcNow(), EOSType::Google);
}

void QZRNetworkManager::Login() {
    CLogin record = NewRecord<CLogin>();
    record.Language = engine::SystemLanguageName(engine::Application::systemLanguage());
    record.Device = engine::Application::deviceUniqueIdentifier();
    record.ClientVersion = ClientVersion::GetClinetVersion();
    record.LastSessionLengthSec = PlayerPrefs::GetInt(playerprefs_sessionTime, 0);
    // The replay waits for a delivered login: the server has then answered, and an ID in its
    // answer is already saved for the replayed records.
    if (SendImmediateLog(record, true)) TrySendCachedLog();
    ArmCounters();
    AccountManager::Instance().Login();
}

void QZRNetworkManager::ArmCounters() {
    const engine::DateTime now = engine::Clock::UtcNow();
    const int counted = PlayerPrefs::GetInt(playerprefs_nruRetentionCheckTime, 0);
    if (counted < RetentionEndSeconds) {
        // Leads to the next multiple of the step: with a step of 60 and 150 counted seconds, the
        // first interval is 60 - 30 = 30. A multiple already reached gives a full step, not 0.
        _currentNRURetentionCheckIntervalTime = RetentionStepSeconds - counted % RetentionStepSeconds;
        _nruRetentionCheckTime = now.AddSeconds(_currentNRURetentionCheckIntervalTime);
    }
    _nextSessionCheckTime = now.AddSeconds(SessionStepSeconds);
}

void QZRNetworkManager::Update() {
    const engine::DateTime now = engine::Clock::UtcNow();
    if (now >= _nruRetentionCheckTime) {
        const int counted = PlayerPrefs::GetInt(playerprefs_nruRetentionCheckTime, 0) + _currentNRURetentionCheckIntervalTime;
        // At 600 counted seconds minute 10 is reported; 630 would report nothing, as it is not a
        // whole minute.
        if (counted % 60 == 0) SendTenMinRetention(counted / 60);
        PlayerPrefs::SetInt(playerprefs_nruRetentionCheckTime, counted);
        _currentNRURetentionCheckIntervalTime = RetentionStepSeconds;
        // Adds to the previous deadline rather than to now, so late frames do not stretch the
        // steps; MaxValue ends the checks.
        _nruRetentionCheckTime = counted >= RetentionEndSeconds ? engine::DateTime::MaxValue()
                                                                : _nruRetentionCheckTime.AddSeconds(RetentionStepSeconds);
    }
    if (now >= _nextSessionCheckTime) {
        // Counts from now, so a long pause between frames adds one step to the session, not the
        // whole gap.
        _nextSessionCheckTime = now.AddSeconds(SessionStepSeconds);
        PlayerPrefs::SetInt(playerprefs_sessionTime, PlayerPrefs::GetInt(playerprefs_sessionTime, 0) + SessionStepSeconds);
    }
}

void QZRNetworkManager::SendTenMinRetention(int playMinute) {
    CTenMinRetention record = NewRecord<CTenMinRetention>();
    record.PlayMinute = playMinute;
    TrySendLog(record);
}

void QZRNetworkManager::SendLogFunnel(int funnelStep) {
    // The default of -1 lets step 0 through. Steps only go forward: after 5, another 5 or a 3 is
    // ignored and 6 is sent.
    if (funnelStep <= PlayerPrefs::GetInt(playerprefs_prevFunnelStep, -1)) return;
    CFunnel record = NewRecord<CFunnel>();
    record.FunnelStep = funnelStep;
    TrySendLog(record);
    // Stored without knowing the outcome, since TrySendLog returns none; a record whose delivery
    // failed waits in the offline cache.
    PlayerPrefs::SetInt(playerprefs_prevFunnelStep, funnelStep);
}

void QZRNetworkManager::SendLogAds(EAdsType adsType, EAdsResultType result) {
    CAds record = NewRecord<CAds>();
    record.ADSType = adsType;
    record.ADSResultType = result;
    TrySendLog(record);
}

void QZRNetworkManager::SendRestUpgarde(uint8_t stageID, const std::optional<std::vector<uint8_t>>& restUpgradeSkillIDs) {
    CRestUpgrade record = NewRecord<CRestUpgrade>();
    record.StageID = stageID;
    record.RestUpgradeSkillIDs = restUpgradeSkillIDs;
    TrySendLog(record);
}

void QZRNetworkManager::SendCollection(uint8_t stageID, const std::vector<CollectionInfo>& collectionInfos) {
    CCollection record = NewRecord<CCollection>();
    record.StageID = stageID;
    record.CollectionInfos = collectionInfos;
    TrySendLog(record);
}

void QZRNetworkManager::TrySendLog(const CUserLog& record) {
    if (UsesLogThread())
        SendReserveLog(record);
    else
        SendImmediateLog(record, true);
}

bool QZRNetworkManager::Deliver(const CUserLog& record, int64_t& answeredPid) const {
    std::optional<std::string> error;
    return CUserLogWriter::WriteLog(&record, answeredPid, error);
}

// A replay passes false for isSaveWhenFail: its line is still in the cache's files, and
// journalling or appending it again would duplicate it.
bool QZRNetworkManager::SendImmediateLog(const CUserLog& record, bool isSaveWhenFail) {
    if (IsServerless()) return false;
    // On disk before the first send: a kill during the send loses nothing.
    const std::optional<std::string> line = isSaveWhenFail ? CachingLogInfo::Encode(record) : std::nullopt;
    const uint64_t ticket = line ? m_cache->Journal(*line) : 0;
    int64_t pid = 0;
    const bool delivered = Deliver(record, pid);
    if (delivered) {
        // An answer without an ID keeps the one known.
        if (pid != 0) AccountManager::Instance().Save(pid, "");
        if (isSaveWhenFail) Report("analytics: sent " + KindName(record), false);
    } else if (isSaveWhenFail) {
        if (line) m_cache->Append(*line);
        Report("analytics: kept " + KindName(record) + " for later", false);
    }
    // Settling before the append would leave a gap in which a kill loses the record.
    if (ticket) m_cache->Settle(ticket);
    return delivered;
}

void QZRNetworkManager::SendReserveLog(const CUserLog& record) {
    if (IsServerless()) return;
    const std::optional<std::string> line = CachingLogInfo::Encode(record);
    const uint64_t ticket = line ? m_cache->Journal(*line) : 0;
    {
        std::lock_guard lock(_lockObject);
        if (m_stopWorker) return;  // quitting: the record stays in the journal
        // The worker gets a clone because the caller's record is a local that may be gone before
        // the send starts.
        _reserveLogs.push_back({record.Clone(), ticket});
        // The thread starts with the first queued record; the lock keeps two callers from starting
        // two.
        if (!_logThread.joinable()) _logThread = std::thread([this] { CheckReserveLogLoop(); });
    }
    m_wake.notify_one();
}

void QZRNetworkManager::CheckReserveLogLoop() {
    for (;;) {
        Reserved next;
        {
            std::unique_lock lock(_lockObject);
            m_wake.wait(lock, [this] { return m_stopWorker || !_reserveLogs.empty(); });
            // Stopping wins over a filled queue; the journalled records left there are picked up
            // by the recovery of the next run.
            if (m_stopWorker) return;
            next = std::move(_reserveLogs.front());
            _reserveLogs.pop_front();
            m_workerBusy = true;
        }
        const CUserLog& record = *next.record;
        int64_t pid = 0;
        // A record without a player ID is cached instead of sent, since a replay fills in the ID
        // known by then.
        if (record.PID > 0 && Deliver(record, pid)) {
            Report("analytics: sent " + KindName(record), true);
        } else {
            if (auto line = CachingLogInfo::Encode(record)) m_cache->Append(*line);
            Report("analytics: kept " + KindName(record) + " for later", true);
        }
        if (next.ticket) m_cache->Settle(next.ticket);
        {
            // Taking the lock keeps this change from falling between WaitForWorker's test and its
            // sleep, where the notify would be missed.
            std::lock_guard lock(_lockObject);
            m_workerBusy = false;
        }
        m_idle.notify_all();
    }
}

void QZRNetworkManager::SaveLog(const CUserLog& record) {
    if (auto line = CachingLogInfo::Encode(record)) m_cache->Append(*line);
}

void QZRNetworkManager::TrySendCachedLog() {
    if (IsServerless()) return;
    // An exception from FromLine passes through to Replay, which drops the line and counts it.
    const OfflineLogCache::ReplayResult result = m_cache->Replay([this](const std::string& line) {
        const std::unique_ptr<CUserLog> record = CachingLogInfo::FromLine(line)->ConvertUserLog(ReplayNow());
        return SendImmediateLog(*record, false);
    });
    if (result.sent + result.kept + result.dropped > 0)
        engine::Log::Info("analytics: replay: " + std::to_string(result.sent) + " sent, " + std::to_string(result.kept) +
                          " kept");
}

bool QZRNetworkManager::ApplicationQuit() const { return Utility::IsApplicationQuit; }
