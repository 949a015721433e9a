#pragma once
#include <string>

// The customer-support mail the settings popup opens: a "mailto:" address with a subject and a
// body naming the store, the build, the player, the device and the system. The address is the
// common-configuration text "SupportMailAddress", DefaultAddress when that is missing.
struct SupportMail {
    static constexpr const char* DefaultAddress = "support@whisk.example";

    static std::string Address();
    // The whole link; subject and body are percent-encoded so that their brackets, spaces and
    // "<br>" reach the mail program as text.
    static std::string Link(const std::string& playerID);
    static bool Open(const std::string& playerID);
};
