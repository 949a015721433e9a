/*
 * Picks between a flying coin and a plain refresh of the coin displays, with each path ending in
 * Stage::UpdateCoin if a stage exists.
 */
#include "ui/screens/CoinFlight.h"

#include "core/helpers/UIUtility.h"
#include "platform/engine/World.h"
#include "simulation/FXMoveManager.h"
#include "simulation/Stage.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/PanelMain.h"

namespace {
void RefreshCoinsNow() {
    if (Stage* stage = Stage::Instance_noneCreate()) stage->UpdateCoin();
}
}  // namespace

void CoinFlight::Launch(const engine::Vector3& worldPosition) {
    PanelMain* main = PrefabManager::Instance().Get<PanelMain>();
    if (!main) {
        RefreshCoinsNow();
        return;
    }
    FXMoveManager& flights = FXMoveManager::Instance();
    engine::GameObject* coin = nullptr;
    engine::Vector3 start = engine::Vector3::zero();
    // With flights off the coin stays null, yet AddFX still receives the callback that refreshes
    // the displays.
    if (!flights.IsOffFx()) {
        coin = engine::Instantiate(main->coinFX());
        if (!coin) {
            RefreshCoinsNow();
            return;
        }
        start = UIUtility::Get3DPostoWorldPoint(worldPosition);
    }
    flights.AddFX(coin, start, main->GetCoinPos(), [] {
        // The main screen is looked up again on landing, as it may have gone during the flight.
        if (PanelMain* screen = PrefabManager::Instance().Get<PanelMain>()) screen->PlayCoinHitFX();
        RefreshCoinsNow();
    });
}
