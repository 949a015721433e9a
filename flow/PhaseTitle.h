#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flow/PhaseBase.h"
#include "online/gameclient/CResultResourceServer.h"
#include "platform/engine/Routine.h"

// The first phase of every run. Behind the loading panel it walks its start-up states in
// order: title intro, social SDK start, resource-server check with the table and asset-list
// loading, recommended-update notice, analytics login, consent and age checks, completion
// (which changes to Ready). Answers from outside (SDK callback, server answer, download end)
// only store results and set flags; the state's frame step acts on them.
class PhaseTitle : public PhaseBase {
public:
    enum class State : int32_t {
        None = -1,
        TitleIntro = 0,
        FacebookInit = 1,
        ResourceServerCheck = 2,
        RecommendUpdateApp = 3,
        GameServerLogin = 4,
        Terms = 5,
        AccessNoti = 6,
        Complete = 7,
    };
    using VoidDelegate = void (PhaseTitle::*)();
    struct StateData {
        State state = State::None;
        VoidDelegate inDelegate = nullptr;
        VoidDelegate updateDelegate = nullptr;
        VoidDelegate outDelegate = nullptr;
    };
    using CResultResourceServer = YARQ::WebEngine::NetworkCommon::CResultResourceServer;

    static constexpr float TitleShowTime = 1.5f;
    static constexpr int32_t ResourceServerTimeoutMs = 15000;

    // Runs the current state's frame step.
    void Update() override;

    // The record at the current index; nothing outside the list.
    const StateData* CurrentStateData() const;
    // The current index (the state list is walked by index; Complete sits at index 6).
    int32_t currentStateIndex() const { return m_currentStataData; }
    // Stores the given number as the current index.
    void ChangeState(State state);
    // Leaves the current state, moves the index on by one and enters the next state.
    void NextState();

    void FacebookInitComplete();
    void OnCallbackResourceServer(const CResultResourceServer& result);
    void OnCallBackLocalFileLoad();
    void OnCallbackProgress(float progress);
    void OnCallbackResourceLoad(bool success);

    // A required update was announced (the title then stays in the resource-server check).
    bool isForceUpdateApp() const { return m_isForceUpdateApp; }
    const std::string& forceUpdateUrl() const { return m_ForceUpdateUrl; }

protected:
    void OnInit() override;
    void OnEnter() override;

private:
    void TitleIntro();
    void FacebookInit();
    void FacebookInitUpdate();
    void ResourceServerCheck();
    void ResourceServerCheckUpdate();
    void LoadingResourceFiles();
    void LoadTables(bool success);
    void InstallBuiltInAssetList();
    void RecommendUpdateAppUpdate();
    void GameServerLogin();
    void GameServerLoginUpdate();
    void Terms();
    void TermsUpdate();
    void Complete();

    engine::Routine TitleTimer();
    void EnterCurrentState();
    static std::string StateName(State state);

    std::vector<StateData> m_stateData;
    int32_t m_currentStataData = -1;
    bool m_isTitleShowTimeEnd = false;
    bool m_isFacebookInitComplete = false;
    bool m_isResourceLoading = false;
    std::optional<CResultResourceServer> m_ResourceServerResult;
    std::optional<bool> m_resourceLoadResult;
    bool m_isResourceLoadComplete = false;
    bool m_isLocalFileLoadComplete = false;
    bool m_isRecommendUpdateApp = false;
    bool m_isForceUpdateApp = false;
    std::string m_ForceUpdateUrl;
};
