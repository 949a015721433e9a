/*
 * Gives FXMoveManager a coin, its start and end points and a callback for the landing. Paths that
 * cannot fly a coin call the same refresh helper directly.
 */
#include "simulation/CoinFlight.h"

#include "core/helpers/UIUtility.h"
#include "platform/engine/World.h"
#include "simulation/FXMoveManager.h"
#include "simulation/MainScreen.h"
#include "simulation/Stage.h"
#include "simulation/StageScreens.h"

namespace {
void RefreshCoinsNow() {
    if (Stage* stage = Stage::Instance_noneCreate()) stage->UpdateCoin();
}
}  // namespace

void CoinFlight::Launch(const engine::Vector3& worldPosition) {
    MainScreen* main = StageScreens::Current().Main();
    if (!main) {
        RefreshCoinsNow();
        return;
    }
    FXMoveManager& flights = FXMoveManager::Instance();
    engine::GameObject* coin = nullptr;
    engine::Vector3 start = engine::Vector3::zero();
    if (!flights.IsOffFx()) {
        coin = engine::Instantiate(main->coinFX());
        if (!coin) {
            RefreshCoinsNow();
            return;
        }
        start = UIUtility::Get3DPostoWorldPoint(worldPosition);
    }
    // With flights switched off, coin is null and start is zero here; the callback is still handed
    // over.
    flights.AddFX(coin, start, main->GetCoinPos(), [] {
        // The main screen is looked up again because it may be gone by the time this runs; the
        // coin displays are refreshed either way.
        if (MainScreen* screen = StageScreens::Current().Main()) screen->PlayCoinHitFX();
        RefreshCoinsNow();
    });
}
