/*
 * Lets a configured address through to the device only after its scheme has been checked.
 */
#include "ui/screens/WebLink.h"

#include <algorithm>
#include <cctype>

#include "core/helpers/ApplicationUtil.h"
#include "platform/engine/Log.h"

bool WebLink::IsWebAddress(const std::string& address) {
    // Without "://" find gives npos, min turns that into the full length, and the next test
    // refuses the address.
    std::string scheme = address.substr(0, std::min(address.find("://"), address.size()));
    if (scheme.size() == address.size()) return false;
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return (scheme == "http" || scheme == "https") && address.size() > scheme.size() + 3;
}

bool WebLink::OpenConfigured(const std::string& address) {
    if (address.empty()) return false;
    if (!IsWebAddress(address)) {
        engine::Log::Warning("link not opened, not an http or https address: " + address);
        return false;
    }
    return ApplicationUtil::OpenURL(address);
}
