/*
 * Init keeps a reference to the building so that SetPosition can ask for its current offset; an
 * empty reference places nothing.
 */
#include "ui/screens/PrepareBuilding.h"

void PrepareBuilding::Init(Building& building) {
    _building = engine::Ref<Building>(&building);
    WorldUI::Init(building.PrepareObject());
}

void PrepareBuilding::SetPosition() {
    if (Building* building = _building.get()) PlaceMarker(building->PrepareUIOffset());
}
