/*
 * Drives the start-up as a table of member-function pointers walked by index. NextState runs the
 * out step, moves the index on and runs the next in step at once, while Update runs the frame step
 * of the current record. Callbacks that end a wait leave their results in members, and the frame
 * steps pick them up. Built-in tables and the built-in asset list take over when the server check
 * or the download fails. The tables must be loaded before GameServerLogin and Complete, which read
 * them.
 */
#include "flow/PhaseTitle.h"
#include "platform/engine/Ref.h"

#include "content/bundles/AssetManager.h"
#include "content/versions/ClientVersion.h"
#include "content/versions/LocalVersionChecker.h"
#include "content/versions/ResourceManager.h"
#include "content/versions/VersionManager.h"
#include "core/sound/AudioManager.h"
#include "core/singletons/CSingleton.h"
#include "core/helpers/GameObjectUtility.h"
#include "flow/GameLanguage.h"
#include "flow/PhaseManager.h"
#include "online/gameclient/CWebClientManager.h"
#include "online/services/AccountManager.h"
#include "online/services/AdsManager.h"
#include "online/services/FacebookManager.h"
#include "online/services/GDPRManager.h"
#include "online/userlog/QZRNetworkManager.h"
#include "platform/engine/Log.h"
#include "refdata/CReferenceManager.h"
#include "refdata/DataManager.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/CheckAgeAgainTime.h"
#include "ui/screens/PanelLoading.h"
#include "ui/screens/PanelPopupAgeConfirmation.h"
#include "ui/screens/PanelPopupTerms.h"

using YARQ::WebEngine::NetworkCommon::EResourceErrorCode;
using YARQ::WebEngine::NetworkCommon::EServerGroupType;

namespace {

using YARQ::ReferenceTable::References;

}  // namespace

void PhaseTitle::OnInit() {
    // The position in this list counts, not the enum value. AccessNoti has no record, so Complete
    // stands at index 6 although its value is 7: NextState from Terms goes 5 + 1 = 6 and reaches
    // it, while ChangeState(State::Complete) would store 7 and find no record. A record added or
    // moved shifts the ones after it.
    m_stateData = {
        {State::TitleIntro, &PhaseTitle::TitleIntro, nullptr, nullptr},
        {State::FacebookInit, &PhaseTitle::FacebookInit, &PhaseTitle::FacebookInitUpdate, nullptr},
        {State::ResourceServerCheck, &PhaseTitle::ResourceServerCheck, &PhaseTitle::ResourceServerCheckUpdate,
         nullptr},
        {State::RecommendUpdateApp, nullptr, &PhaseTitle::RecommendUpdateAppUpdate, nullptr},
        {State::GameServerLogin, &PhaseTitle::GameServerLogin, &PhaseTitle::GameServerLoginUpdate, nullptr},
        {State::Terms, &PhaseTitle::Terms, &PhaseTitle::TermsUpdate, nullptr},
        {State::Complete, &PhaseTitle::Complete, nullptr, nullptr},
    };
    ClientVersion::Initialize();
}

void PhaseTitle::OnEnter() {
    UIPopupPanelManager::Instance().Init();
    ResourceManager::Clear();
    if (PanelLoading* loading = PrefabManager::Instance().Get<PanelLoading>())
        UIPopupPanelManager::Play(loading, UIPopupLevel::Bottom);
    // ChangeState sets the index but runs no in step, so TitleIntro is called by hand.
    ChangeState(State::TitleIntro);
    TitleIntro();
}

void PhaseTitle::Update() {
    const StateData* current = CurrentStateData();
    if (current && current->updateDelegate) (this->*current->updateDelegate)();
}

const PhaseTitle::StateData* PhaseTitle::CurrentStateData() const {
    // With seven records the valid indexes are 0 to 6; None (-1) and 7 give null, and then no step
    // runs.
    if (m_currentStataData < 0 || m_currentStataData >= static_cast<int32_t>(m_stateData.size())) return nullptr;
    return &m_stateData[static_cast<size_t>(m_currentStataData)];
}

void PhaseTitle::ChangeState(State state) {
    m_currentStataData = static_cast<int32_t>(state);
    if (PanelLoading* loading = PrefabManager::Instance().Get<PanelLoading>()) loading->PlayState(m_currentStataData);
    if (const StateData* current = CurrentStateData()) engine::Log::Info("title state: " + StateName(current->state));
}

void PhaseTitle::NextState() {
    if (const StateData* current = CurrentStateData(); current && current->outDelegate)
        (this->*current->outDelegate)();
    // An in step may call NextState itself, so several states can pass within one call: TitleIntro
    // (0) goes straight to FacebookInit (1), and on to 2 when the SDK is ready at once. Code
    // placed after a NextState call therefore runs with the index already moved.
    ChangeState(static_cast<State>(m_currentStataData + 1));
    EnterCurrentState();
}

void PhaseTitle::EnterCurrentState() {
    if (const StateData* current = CurrentStateData(); current && current->inDelegate)
        (this->*current->inDelegate)();
}

std::string PhaseTitle::StateName(State state) {
    switch (state) {
        case State::None: return "None";
        case State::TitleIntro: return "TitleIntro";
        case State::FacebookInit: return "FacebookInit";
        case State::ResourceServerCheck: return "ResourceServerCheck";
        case State::RecommendUpdateApp: return "RecommendUpdateApp";
        case State::GameServerLogin: return "GameServerLogin";
        case State::Terms: return "Terms";
        case State::AccessNoti: return "AccessNoti";
        case State::Complete: return "Complete";
    }
    return "?";
}

// --- answers from outside: results and flags only ---

void PhaseTitle::FacebookInitComplete() { m_isFacebookInitComplete = true; }

void PhaseTitle::OnCallbackResourceServer(const CResultResourceServer& result) {
    m_ResourceServerResult = result;
    // Despite its name the flag means that an answer waits to be handled; LoadingResourceFiles
    // clears it.
    m_isResourceLoading = true;
}

void PhaseTitle::OnCallBackLocalFileLoad() { m_isLocalFileLoadComplete = true; }

void PhaseTitle::OnCallbackProgress(float progress) {
    if (PanelLoading* loading = PrefabManager::Instance().Get<PanelLoading>()) loading->SetTitleProgress(progress);
}

// The optional keeps a failed load (false) apart from no answer yet (empty).
void PhaseTitle::OnCallbackResourceLoad(bool success) { m_resourceLoadResult = success; }

// --- the states ---

engine::Routine PhaseTitle::TitleTimer() {
    co_await engine::WaitForSeconds(TitleShowTime);
    // Read in GameServerLoginUpdate, so the states before it run on while the timer counts.
    m_isTitleShowTimeEnd = true;
}

void PhaseTitle::TitleIntro() {
    AudioManager::Instance().SetSettingVolume();
    StartCoroutine(TitleTimer());
    NextState();
}

void PhaseTitle::FacebookInit() {
    engine::Ref<PhaseTitle> self = this;
    // The SDK may report the end of its start inside Init, before it answers true: the flag it
    // sets is then never read, so the state is left once.
    if (FacebookManager::Instance().Init([self] {
            if (self) self->FacebookInitComplete();
        }))
        NextState();
}

void PhaseTitle::FacebookInitUpdate() {
    if (m_isFacebookInitComplete) NextState();
}

void PhaseTitle::ResourceServerCheck() {
    // All results are emptied and the handler is set before the request goes out, so an old result
    // is not taken for a new one and an early answer is not lost.
    m_isResourceLoading = false;
    m_isLocalFileLoadComplete = false;
    m_isResourceLoadComplete = false;
    m_ResourceServerResult.reset();
    m_resourceLoadResult.reset();
    VersionManager::Instance().CheckDownLoadVersion();
    auto& client = API::WebClient::CWebClientManager::Instance();
    engine::Ref<PhaseTitle> self = this;
    client.CheckResourceServerHandler = [self](const CResultResourceServer& result) {
        if (self) self->OnCallbackResourceServer(result);
    };
    client.CheckResourceServer(ClientVersion::CurrRefVersion, EServerGroupType::None, ResourceServerTimeoutMs);
}

void PhaseTitle::ResourceServerCheckUpdate() {
    // One branch runs per frame. In a normal run the server answer is handled first, the download
    // result in a later frame, and the state is left once both the tables and the localization
    // check are done, in whichever order they finish. Ads are initialised here, after the tables
    // are in place.
    if (m_isResourceLoadComplete && m_isLocalFileLoadComplete) {
        AdsManager::Instance().Init();
        NextState();
    } else if (m_isResourceLoading) {
        LoadingResourceFiles();
    } else if (m_resourceLoadResult) {
        const bool success = *m_resourceLoadResult;
        // Emptied before use, so one result is handled once.
        m_resourceLoadResult.reset();
        LoadTables(success);
    }
}

void PhaseTitle::LoadingResourceFiles() {
    m_isResourceLoading = false;
    if (!m_ResourceServerResult) return;
    const CResultResourceServer result = *m_ResourceServerResult;
    // MAINTENANCE_TIME passes as a usable answer; the remaining seconds further down decide
    // whether loading stops. Other errors fall back to the built-in tables.
    if (result.ErrorCode != EResourceErrorCode::SUCCESS && result.ErrorCode != EResourceErrorCode::MAINTENANCE_TIME) {
        engine::Log::Warning("resource server check failed (error " +
                             std::to_string(static_cast<int32_t>(result.ErrorCode)) + "): built-in tables are used");
        LoadTables(false);
        return;
    }
    GameLanguage::ApplySystemLanguage();
    if (!result.MarketURL.empty()) {
        // A required update: nothing is loaded and the title does not go on, since the later
        // phases cannot run without tables.
        m_isForceUpdateApp = true;
        m_ForceUpdateUrl = result.MarketURL;
        engine::Log::Warning("an application update is required: " + m_ForceUpdateUrl);
        return;
    }
    ClientVersion::CurrServer = result.ServerGroupType;
    m_isRecommendUpdateApp = result.IsRecommendUpdate;
    engine::Ref<PhaseTitle> self = this;
    // Runs beside the table download; its end sets the flag that the frame step awaits together
    // with the tables.
    LocalVersionChecker::Instance().CheckLocalizationVersion(result.LocalFileName, [self] {
        if (self) self->OnCallBackLocalFileLoad();
    });
    // No download starts and m_isResourceLoadComplete stays false, so the title remains in this
    // state: 600 s left stops here, 0 goes on to the download.
    if (result.RemainMaintenanceSec > 0) {
        engine::Log::Warning("the service is in maintenance for " + std::to_string(result.RemainMaintenanceSec) +
                             " s");
        return;
    }
    YARQAssets::AssetManager::Instance().m_assetBaseUrl = result.BaseAssetURL;
    VersionManager& versions = VersionManager::Instance();
    versions.m_eventProcessing = [self](VersionManager::VersionType, float progress) {
        if (self) self->OnCallbackProgress(progress);
    };
    versions.LoadResourceData(
        result.ResourceVersion, result.RefsFileName, result.AvFileName, nullptr,
        [](bool is_attached, const VersionManager::Bytes& list, const std::string& file_name) {
            return YARQAssets::AssetManager::Instance().LoadAssetList(is_attached, list, file_name);
        },
        [self](bool success) {
            if (self) self->OnCallbackResourceLoad(success);
        });
}

void PhaseTitle::LoadTables(bool success) {
    // After a download only the tables are marked done, as the localization check reports for
    // itself. The built-in path below sets both flags: after a failed server check the
    // localization check was never started, and the state would wait for it without end.
    if (success) {
        DataManager::Instance().Load();
        YARQAssets::AssetManager::Instance().LoadLookupTable();
        m_isResourceLoadComplete = true;
        return;
    }
    // A missing "table" resource is loaded as no bytes: the table loader reports it and falls
    // back to the other built-in archive, so the title does not wait for ever.
    std::shared_ptr<const ResourceManager::Bytes> builtIn = ResourceManager::Load("table", false);
    // The span does not own the bytes; builtIn keeps them alive until Load returns.
    DataManager::Instance().Load(builtIn ? std::span<const uint8_t>(*builtIn) : std::span<const uint8_t>());
    InstallBuiltInAssetList();
    m_isLocalFileLoadComplete = true;
    m_isResourceLoadComplete = true;
}

void PhaseTitle::InstallBuiltInAssetList() {
    // Without a usable run the built-in bundles still serve: their list goes in before the
    // lookup table is rebuilt from it.
    YARQAssets::AssetManager& assets = YARQAssets::AssetManager::Instance();
    // Lists that came in before a download failed are dropped first, so they do not mix with the
    // built-in one.
    assets.ClearAssetLists();
    assets.LoadAttachedAssetList(VersionManager::Instance().GetAssetFileVersion(true));
    assets.LoadLookupTable();
}

void PhaseTitle::RecommendUpdateAppUpdate() {
    // A recommended update is only reported; the player may go on with this build.
    if (m_isRecommendUpdateApp) engine::Log::Info("an application update is recommended");
    m_isRecommendUpdateApp = false;
    NextState();
}

void PhaseTitle::GameServerLogin() {
    const auto* serverless = References().FindRefCommonConfig(std::string("EnableServerlessMode"));
    // Without the config row, or with a value other than 1, the connection is made. The serverless
    // path goes on at once and waits neither for the login nor for the title time.
    if (serverless && serverless->Value() == "1") {
        NextState();
        return;
    }
    QZRNetworkManager::Instance().SendConnect();
}

void PhaseTitle::GameServerLoginUpdate() {
    if (AccountManager::Instance().m_isLogin && m_isTitleShowTimeEnd) NextState();
}

// Consent comes first: the age question is considered only when no consent is required, so at most
// one of the two panels is opened here.
void PhaseTitle::Terms() {
    QZRNetworkManager::Instance().SendLogFunnel(0);
    if (GDPRManager::Instance().IsRequireTermsAgree()) {
        if (auto* terms = PrefabManager::Instance().Get<PanelPopupTerms>())
            UIPopupPanelManager::PlayPopup(terms, false, UIPopupLevel::Bottom, true);
        return;
    }
    if (CheckAgeAgainTime::IsDue() && GDPRManager::Instance().Is16Under())
        if (auto* age = PrefabManager::Instance().Get<PanelPopupAgeConfirmation>())
            UIPopupPanelManager::PlayPopup(age, false, UIPopupLevel::Bottom, true);
}

// With neither panel active, the first frame already goes on. Funnel step 0 is sent on entering
// the state and 1 on leaving it.
void PhaseTitle::TermsUpdate() {
    if (GameObjectUtility::IsSafeActive(PrefabManager::Instance().Get<PanelPopupTerms>()) ||
        GameObjectUtility::IsSafeActive(PrefabManager::Instance().Get<PanelPopupAgeConfirmation>()))
        return;
    QZRNetworkManager::Instance().SendLogFunnel(1);
    NextState();
}

void PhaseTitle::Complete() {
    // Ready plays the stages of the stage table; without any the game cannot go on.
    if (References().GetRefStages().empty()) {
        engine::Log::Error("the tables hold no stage: the game cannot start");
        return;
    }
    PhaseManager::Instance().ChangePhase(Phase::Ready, true, true, true, true, 0);
}
