#pragma once
#include <string>

// The runner's game-server probe (option --game-server URL): when Ready is first entered it
// starts the game-server connection with the web client's time-out, then queues a connection
// check and one CLoadPlayerInfoReq. Results reach the main thread through its queue and are
// logged as "game server: ..." lines.
class GameServerProbe {
public:
    static void Install(const std::string& baseUrl);
    // Fast-forwarding: blocks until no exchange is queued or in flight (bounded by twice the
    // request time-out and a second), so answers land before the next frame.
    static void WaitForExchanges();
    // Quit: stops and joins the pump.
    static void Stop();
};
