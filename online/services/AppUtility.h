#pragma once
#include <array>
#include <string>

// Small device questions answered through the maker's Android plugin.
class AppUtility {
public:
    // The plugin's answer whether an application with that package is installed; false when
    // the call fails.
    static bool IsAppInstalled(const std::string& package);
    static std::string GetSystemLanguage() { return "English"; }
    // Screen edge insets (left, top, right, bottom): none on this platform.
    static std::array<float, 4> GetEdgeInsets() { return {0, 0, 0, 0}; }
};
