/*
 * Keeps a marker's claim flag and its link to a building; one counter shared by all markers moves
 * on each real change of a claim.
 */
#include "simulation/WayPoint.h"

#include "platform/engine/GameObject.h"
#include "simulation/Building.h"
#include "simulation/BuildingGroup.h"

bool WayPoint::IsUseAble() const { return !_isUse && gameObject().activeSelf(); }

void WayPoint::SetUse(bool isUse) {
    // An unchanged flag leaves the version alone, so answers kept under it stay valid.
    if (_isUse == isUse) return;
    _isUse = isUse;
    ++useVersion_;
}

void WayPoint::SetBuilding(Building* building) { _linkedBuilding = building; }

Building* WayPoint::LinkedBuilding() const { return _linkedBuilding.get(); }

bool WayPoint::LinkedGroupCooks(int cookID) const {
    const Building* building = _linkedBuilding.get();
    return building && building->Group() && building->Group()->ProducibleCookingID() == cookID;
}
