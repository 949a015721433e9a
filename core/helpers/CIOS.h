#pragma once

namespace Version {

// The build text of the iOS store build.
struct CIOS {
    static constexpr const char* Version = "1.01.01.000030";
};

}  // namespace Version
