#pragma once
#include "simulation/WayPoint.h"

// Marker kind Cooking: the spot where a cook cooks the dish of its building's group; isLeft is the side the cook faces.
class WayPointCooking : public WayPoint {
public:
    bool isLeft = true;

    template <class Self = WayPointCooking>
    static constexpr auto Fields() {
        return engine::FieldList(WayPoint::Fields<Self>(), engine::F("isLeft", &Self::isLeft));
    }

    WayPointType Type() const override { return WayPointType::Cooking; }
    bool IsProducibleCooking(int cookID) const override { return LinkedGroupCooks(cookID); }
};
