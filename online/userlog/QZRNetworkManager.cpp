#include "online/userlog/QZRNetworkManager.h"
#include "platform/engine/Ref.h"

#include "content/versions/ClientVersion.h"
#include "core/singletons/CSingleton.h"
#include "core/helpers/CommonDefine.h"
#include "core/helpers/Utility.h"
#include "online/gameclient/CWebClientManager.h"
#include "online/services/AccountManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/World.h"
#include "refdata/CReferenceManager.h"

namespace {

engine::Ref<QZRNetworkManager>& Slot() {
    static engine::Ref<QZRNetworkManager> instance;
    return instance;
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

}  // namespace

QZRNetworkManager& QZRNetworkManager::Instance() {
    engine::Ref<QZRNetworkManager>& slot = Slot();
    if (!slot) slot = engine::FindObjectOfType<QZRNetworkManager>();
    if (!slot) engine::GameObject::Create("Editmode_QZRNetworkManager")->AddComponent<QZRNetworkManager>();
    return *slot.get();
}

void QZRNetworkManager::Awake() {
    Slot() = this;
    engine::DontDestroyOnLoad(&gameObject());
    auto& client = API::WebClient::CWebClientManager::Instance();
    client.ExceptionHandler = nullptr;
    client.Initialize(CommonDefine::resource_url, CommonDefine::StoreType, ClientVersion::BuildVersionDetailString());
}

void QZRNetworkManager::SendConnect() {
    using YARQ::ReferenceTable::CReferenceManager;
    const auto* row = YARQ::Engine::Utility::CSingleton<CReferenceManager>::Instance().FindRefCommonConfig(
        std::string(LogUrlKey(ClientVersion::CurrServer)));
    m_logApiUrl = row ? row->Value() : DefaultLogURL;
    AccountManager::Instance().Login();
}

void QZRNetworkManager::SendLogFunnel(int funnelStep) {
    if (funnelStep <= engine::PlayerPrefs::GetInt(playerprefs_prevFunnelStep, -1)) return;
    engine::PlayerPrefs::SetInt(playerprefs_prevFunnelStep, funnelStep);
}

void QZRNetworkManager::SendLogAds(UserLog::WebAPI::EAdsType, UserLog::WebAPI::EAdsResultType) {}

bool QZRNetworkManager::ApplicationQuit() const { return Utility::IsApplicationQuit; }
