#pragma once
#include <string>

// Addresses the screens open with the device's viewer.
struct WebLink {
    // A configured address (a document, a survey): opened only when it is an http or https
    // address; anything else (empty, another scheme) is refused with a warning and opens
    // nothing, so configuration data cannot start other handlers on the device.
    static bool OpenConfigured(const std::string& address);
    static bool IsWebAddress(const std::string& address);
};
