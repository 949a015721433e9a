#pragma once
#include <string>

class ApplicationUtil {
public:
    // Opens the address with the device's viewer (an Android view intent); nothing for an
    // empty address. False, with a logged error, when Android refuses.
    static bool OpenURL(const std::string& url);
};
