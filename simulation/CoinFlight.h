#pragma once
#include "platform/engine/Vector3.h"

// Coins earned at a point of the world fly from that point of the screen to the main screen's
// coin counter; its hit effect refreshes the coin displays when they land. With the flights
// switched off the displays refresh at once. Coins earned while there is no counter to fly to
// (no main screen, or none of its coin effect) also refresh the displays at once, so the coin
// counter, the panels and the menu icons never lag behind the balance.
class CoinFlight {
public:
    static void Launch(const engine::Vector3& worldPosition);
};
