#pragma once
#include "platform/engine/Vector3.h"

// Coins earned at a point of the world fly from that point of the screen to the main screen's
// coin counter; when they land the counter plays its hit effect and the coin displays refresh.
// With the flights switched off the displays refresh at once. Coins earned while there is no
// counter to fly to (no main screen, or none of its coin effect) also refresh the displays at
// once, so the coin counter, the panels and the menu icons never lag behind the balance. The
// screens' answer to StageScreens::CoinsEarnedAt.
class CoinFlight {
public:
    static void Launch(const engine::Vector3& worldPosition);
};
