/*
 * Starts the attribution SDK in Awake with the built token and secret, then reports events by
 * their tokens. Init fills m_refAdjust, from which the token getters read; before that they return
 * an empty string. Events go through Track, which sends nothing while the SDK is disabled. Login
 * and TutorialComplete also keep a mark, one in memory and one in the preferences, to hold back
 * repeats.
 */
#include "online/services/AdJustManager.h"

#include <utility>
#include <vector>

#include "core/numbers/IntegerText.h"
#include "online/services/AccountManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/World.h"
#include "platform/sdk/AttributionSdk.h"

namespace {

std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    // The <= keeps empty parts, including one after a trailing comma: "a,b," gives "a", "b" and
    // "", and an empty text gives one empty part. Callers rely on this because they match parts by
    // position.
    for (size_t start = 0; start <= text.size();) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

// The application secret of the build: its identifier and four numbers, comma-separated.
sdk::AttributionSecret BuiltSecret() {
    sdk::AttributionSecret secret;
    const std::vector<std::string> parts = SplitCommas(WHISK_ATTRIBUTION_SECRET);
    // Exactly five parts are required; the loop below stops at the first number that does not
    // read, and a half-filled secret is dropped for a default one.
    bool ok = parts.size() == 5 && IntegerText::TryRead(parts[0], secret.secretId);
    for (size_t i = 0; ok && i < 4; ++i) ok = IntegerText::TryRead(parts[i + 1], secret.info[i]);
    if (!ok) {
        engine::Log::Error("attribution: the built application secret is not an identifier and four numbers");
        return {};
    }
    return secret;
}

// The getters return references, so their fallback has to be an object that outlives the call.
const std::string kEmpty;

}  // namespace

CRefAdjust AdJustManager::BuiltTokens() {
    CRefAdjust tokens;
    tokens.AppToken = WHISK_ATTRIBUTION_APP_TOKEN;
    const std::vector<std::string> events = SplitCommas(WHISK_ATTRIBUTION_EVENT_TOKENS);
    // The order here is the order of the tokens in the build setting. With fewer than five the
    // remaining fields stay empty; extra ones are ignored.
    std::string* fields[] = {&tokens.Registered, &tokens.Login, &tokens.Tutorial_Completed, &tokens.Ad_Button_Click,
                             &tokens.Revenue};
    for (size_t i = 0; i < events.size() && i < std::size(fields); ++i) *fields[i] = events[i];
    return tokens;
}

void AdJustManager::Awake() {
    // Kept for the run: a manager made again after a scene load would start the SDK twice.
    engine::DontDestroyOnLoad(&gameObject());
    Init();
}

void AdJustManager::InitRefData() {
    if (!m_refAdjust) m_refAdjust = BuiltTokens();
}

void AdJustManager::Init() {
    InitRefData();
    sdk::AttributionConfig config;
    config.appToken = m_refAdjust->AppToken;
    config.secret = BuiltSecret();
    sdk::AttributionSdk::Start(config);
}

void AdJustManager::OnApplicationPause(bool paused) {
    if (paused)
        sdk::AttributionSdk::OnPause();
    else
        sdk::AttributionSdk::OnResume();
}

void AdJustManager::Track(const std::string& token, std::vector<std::pair<std::string, std::string>> parameters) {
    if (sdk::AttributionSdk::IsEnabled()) sdk::AttributionSdk::TrackEvent({token, std::move(parameters)});
}

void AdJustManager::TutorialComplete() {
    // Checked here although Track checks too: otherwise the preference would be written for an
    // event that was never sent, and the completion would be lost for good.
    if (!sdk::AttributionSdk::IsEnabled()) return;
    if (engine::PlayerPrefs::HasKey(playerprefs_TutorialComplete)) return;
    Track(TutorialCompletedData());
    engine::PlayerPrefs::SetInt(playerprefs_TutorialComplete, 0);
}

void AdJustManager::AdButtonClick() { Track(AdButtonClickData()); }

void AdJustManager::Login() {
    const int64_t pid = AccountManager::Instance().PID();
    // m_savePID starts at 0 and Clear sets it back to 0, so a login without a player ID is not
    // reported.
    if (pid == m_savePID) return;
    m_savePID = pid;
    Track(LoginData());
}

void AdJustManager::FirstLogin(int64_t pid) { Track(RegisteredData(), {{"user_id", std::to_string(pid)}}); }

void AdJustManager::Revenue() { Track(RevenueData()); }

const std::string& AdJustManager::AppTokenData() const { return m_refAdjust ? m_refAdjust->AppToken : kEmpty; }
const std::string& AdJustManager::RegisteredData() const { return m_refAdjust ? m_refAdjust->Registered : kEmpty; }
const std::string& AdJustManager::LoginData() const { return m_refAdjust ? m_refAdjust->Login : kEmpty; }
const std::string& AdJustManager::TutorialCompletedData() const {
    return m_refAdjust ? m_refAdjust->Tutorial_Completed : kEmpty;
}
const std::string& AdJustManager::AdButtonClickData() const {
    return m_refAdjust ? m_refAdjust->Ad_Button_Click : kEmpty;
}
const std::string& AdJustManager::RevenueData() const { return m_refAdjust ? m_refAdjust->Revenue : kEmpty; }
