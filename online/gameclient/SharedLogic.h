#pragma once
#include <cstdint>

namespace API::Shared {

// Rules shared with the game server.
struct SharedLogic {
    // The common-configuration value "MaxHeart" as an unsigned 8-bit number: 5 without the
    // row, 0 for a text that is no whole number from 0 to 255.
    static uint8_t MaxHeartAmount();
};

}  // namespace API::Shared
