#pragma once
#include <optional>
#include <string>

#include "core/singletons/MonoSingleton.h"

// The player's consent answers (privacy policy, privacy notice, age under 16), kept in the
// preferences, and whether the device's country needs the stricter consent rules.
class GDPRManager : public MonoSingleton<GDPRManager> {
public:
    static constexpr const char* playerprefs_privacyPolicyAgree = "IsPrivacyPolicyAgree";
    static constexpr const char* playerprefs_privacyNoticeAgree = "IsPrivacyNoticeAgree";
    static constexpr const char* playerprefs_16Under = "Is16Under";

    bool IsPrivacyPolicyAgree() const;
    void IsPrivacyPolicyAgree(bool agree);
    bool IsPrivacyNoticeAgree() const;
    void IsPrivacyNoticeAgree(bool agree);
    bool Is16Under() const;
    void Is16Under(bool under16);
    // True unless both the privacy policy and the privacy notice are agreed.
    bool IsRequireTermsAgree() const;

    // The two-letter region of the current culture, upper case; "US" when it has none.
    std::string GetCountryCode() const;
    // Whether the country code is in the common-configuration list "GDPRCountryCodes".
    bool IsGDPRCountry() const;

    // The legal pages for the country: Korea's or the others' ("" when the row is missing).
    std::string GetPPHtml() const;
    std::string GetTOSHtml() const;
    std::string GetPNHtml() const;
    // The targeted-advertising page; nullopt when the row is missing.
    std::optional<std::string> GetTargetADHtml() const;
    // The code of the device's system language for the pages ("EN" for the unlisted ones).
    std::string GetLanguageCode() const;
    void Clear() {}

private:
    bool IsKorea() const;
};
