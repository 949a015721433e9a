/*
 * Places the marker with the configured offset, or with a default-constructed vector while no
 * configuration manager exists.
 */
#include "ui/screens/PrepareCat.h"

#include "simulation/GameConfigManager.h"

void PrepareCat::SetPosition() {
    GameConfigManager* config = GameConfigManager::Instance_noneCreate();
    PlaceMarker(config ? config->CatPrepaerUIOffset() : engine::Vector2());
}
