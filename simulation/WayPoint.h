#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "simulation/WayPointType.h"

class Building;

// A layout marker of a stage: where cats enter, walk, sit, wait, cook, rest or start. The
// subclass fixes the kind; some kinds pair markers of one table through a group index. The
// stage indexes every marker at load and links it to the building of its _linkedBuildingID.
class WayPoint : public engine::Behaviour {
public:
    template <class Self = WayPoint>
    static constexpr auto Fields() { return engine::FieldList(engine::F("_linkedBuildingID", &Self::_linkedBuildingID)); }

    virtual int GroupIndex() const { return -1; }
    virtual WayPointType Type() const { return WayPointType::None; }
    virtual bool IsSameGroup(int /*groupIndex*/) const { return false; }
    // The marker's object is active and no actor holds it.
    virtual bool IsUseAble() const;
    virtual bool IsProducibleCooking(int /*cookID*/) const { return false; }

    int LinkedBuildingID() const { return _linkedBuildingID; }
    bool IsUse() const { return _isUse; }
    void SetUse(bool isUse);
    // Changes whenever any marker is taken or freed, so that a kept answer to "which marker is
    // free" knows when to look again. Never repeats within a process.
    static uint64_t UseVersion() { return useVersion_; }
    void SetBuilding(Building* building);
    Building* LinkedBuilding() const;

protected:
    // The linked building exists and its group cooks cookID.
    bool LinkedGroupCooks(int cookID) const;

private:
    int _linkedBuildingID = 0;
    bool _isUse = false;
    engine::Ref<Building> _linkedBuilding;
    static inline uint64_t useVersion_ = 0;
};
