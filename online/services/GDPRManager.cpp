/*
 * Keeps three consent answers as 0/1 preferences and works out from the current culture which
 * country's rules and pages apply. Each flag is read from the preferences on every call, so there
 * is no second copy to keep in step. GetCountryCode feeds IsGDPRCountry and IsKorea, and IsKorea
 * picks the row key for the policy, terms and targeted-advertising pages. GetLanguageCode stands
 * apart: it follows the system language, not the country.
 */
#include "online/services/GDPRManager.h"

#include <cctype>

#include "core/formatting/CultureInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "refdata/DataManager.h"
#include "refdata/CReferenceManager.h"

namespace {

// A missing key reads as 0, so a question not yet answered counts as false; so does a stored value
// other than 1.
bool ReadFlag(const char* key) { return engine::PlayerPrefs::GetInt(key, 0) == 1; }
void WriteFlag(const char* key, bool value) { engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }

std::string Lower(std::string text) {
    // The cast to unsigned char is required, because tolower on a negative char is undefined.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The common-configuration text of key, or "" when the row is missing.
std::string ConfigText(const std::string& key) {
    const auto* row = YARQ::ReferenceTable::References().FindRefCommonConfig(key);
    return row ? row->Value() : std::string();
}

}  // namespace

bool GDPRManager::IsPrivacyPolicyAgree() const { return ReadFlag(playerprefs_privacyPolicyAgree); }
void GDPRManager::IsPrivacyPolicyAgree(bool agree) { WriteFlag(playerprefs_privacyPolicyAgree, agree); }
bool GDPRManager::IsPrivacyNoticeAgree() const { return ReadFlag(playerprefs_privacyNoticeAgree); }
void GDPRManager::IsPrivacyNoticeAgree(bool agree) { WriteFlag(playerprefs_privacyNoticeAgree, agree); }
bool GDPRManager::Is16Under() const { return ReadFlag(playerprefs_16Under); }
void GDPRManager::Is16Under(bool under16) { WriteFlag(playerprefs_16Under, under16); }

bool GDPRManager::IsRequireTermsAgree() const { return !(IsPrivacyPolicyAgree() && IsPrivacyNoticeAgree()); }

std::string GDPRManager::GetCountryCode() const {
    const std::string& name = CultureInfo::Current().name;
    size_t dash = name.find('-');
    // For "en-US" the dash is at 2 and the region is "US"; "en" has no dash, so the region stays
    // empty and the fallback applies.
    std::string region = dash == std::string::npos ? "" : name.substr(dash + 1);
    if (region.empty()) return "US";
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return region;
}

bool GDPRManager::IsGDPRCountry() const {
    const auto* row = YARQ::ReferenceTable::References().FindRefCommonConfig(
        std::string("GDPRCountryCodes"));
    if (!row || row->Value().empty()) return false;
    const std::string country = Lower(GetCountryCode());
    const std::string& codes = row->Value();
    // Walks the comma-separated list in place. For "DE,FR" the first pass compares "de", the
    // second starts at 3, finds no further comma and compares "fr" to the end. Entries are not
    // trimmed, so a space next to a comma keeps that entry from matching.
    for (size_t start = 0;;) {
        size_t comma = codes.find(',', start);
        if (Lower(codes.substr(start, comma == std::string::npos ? comma : comma - start)) == country) return true;
        if (comma == std::string::npos) return false;
        start = comma + 1;
    }
}

bool GDPRManager::IsKorea() const { return Lower(GetCountryCode()) == "kr"; }

std::string GDPRManager::GetPPHtml() const { return ConfigText(IsKorea() ? "PrivacyPolicyURL_KR" : "PrivacyPolicyURL_EN"); }
std::string GDPRManager::GetTOSHtml() const {
    return ConfigText(IsKorea() ? "TermsofServiceURL_KR" : "TermsofServiceURL_EN");
}
// One page for every country: this key has no Korean variant.
std::string GDPRManager::GetPNHtml() const { return ConfigText("PrivacyNoticeURL"); }

std::optional<std::string> GDPRManager::GetTargetADHtml() const {
    std::string url;
    if (!Singleton<DataManager>::Instance().GetCommonConfig<std::string>(
            IsKorea() ? "TargetAdsAgreeReceiveURL_KR" : "TargetAdsAgreeReceiveURL_EN", url))
        return std::nullopt;
    return url;
}

std::string GDPRManager::GetLanguageCode() const {
    using engine::SystemLanguage;
    // Not all of these are ISO language codes (Korean is "KR", and Portuguese and Spanish carry a
    // region), so a standard lookup would give different results.
    switch (engine::Application::systemLanguage()) {
        case SystemLanguage::Arabic: return "AR";
        case SystemLanguage::French: return "FR";
        case SystemLanguage::German: return "DE";
        case SystemLanguage::Indonesian: return "ID";
        case SystemLanguage::Italian: return "IT";
        case SystemLanguage::Japanese: return "JA";
        case SystemLanguage::Korean: return "KR";
        case SystemLanguage::Portuguese: return "PT-PT";
        case SystemLanguage::Russian: return "RU";
        case SystemLanguage::Spanish: return "ES-ES";
        case SystemLanguage::Thai: return "TH";
        case SystemLanguage::Turkish: return "TR";
        case SystemLanguage::ChineseSimplified: return "ZH-CN";
        case SystemLanguage::ChineseTraditional: return "ZH-TW";
        default: return "EN";
    }
}
