#pragma once

namespace Version {

// The build text of the desktop store build.
struct CSteam {
    static constexpr const char* Version = "1.00.00.000001";
};

}  // namespace Version
