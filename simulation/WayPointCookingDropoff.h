#pragma once
#include "simulation/WayPoint.h"

// Marker kind CookingDropoff: where a cook who may not serve takes a finished dish; never matches by group.
class WayPointCookingDropoff : public WayPoint {
public:
    int groupIndex = 0;

    template <class Self = WayPointCookingDropoff>
    static constexpr auto Fields() {
        return engine::FieldList(WayPoint::Fields<Self>(), engine::F("groupIndex", &Self::groupIndex));
    }

    WayPointType Type() const override { return WayPointType::CookingDropoff; }
    int GroupIndex() const override { return groupIndex; }
};
