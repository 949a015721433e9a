#pragma once

namespace Version {

// The build text of the Android store build.
struct CAOS {
    static constexpr const char* Version = "1.01.01.000004";
};

}  // namespace Version
