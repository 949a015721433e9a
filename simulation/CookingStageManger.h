#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/World.h"
#include "refdata/records/CRefStage.h"
#include "simulation/WayPoint.h"
#include "simulation/WayPointType.h"

class Stage;

// The index through which actors ask the running stage for markers. Made at the end of each
// stage load and replaced at the next.
class CookingStageManger {
public:
    void SetCreateStage(Stage* stage);
    void Init();

    using MarkerLists = std::array<std::vector<engine::Ref<WayPoint>>, WayPointTypeCount>;

    const std::vector<engine::Ref<WayPoint>>& FindWayPoints(WayPointType type) const {
        const auto kind = static_cast<size_t>(type);
        return markers && kind < markers->size() ? (*markers)[kind] : NoMarkers();
    }
    // The first marker of the kind, in list order, that is usable and (unless cookID is -1)
    // can produce cookID; nothing when there is none. Asked every frame by every cat waiting for
    // a place: the kept answer, while it holds, answers inline for any marker, and for a dish
    // when none is free.
    WayPoint* FindUseAbleWayPoint(WayPointType type, int cookID) const {
        if (const auto kind = static_cast<size_t>(type); kind < freeMarkers.size()) {
            const FreeMarkerAnswer& kept = freeMarkers[kind];
            const size_t count = FindWayPoints(type).size();
            if (kept.Holds(count)) {
                WayPoint* marker = kept.marker.get();
                if ((marker || kept.first == count) && (cookID == -1 || !marker)) return marker;
            }
        }
        return Search(type, cookID);
    }
    WayPoint* FindUseAbleWayPointByLinkedBuilingID(WayPointType type, int linkedBuildingID) const;
    WayPoint* FindWayPointByLinkedBuilingID(WayPointType type, int linkedBuildingID) const;

    engine::Vector3 GetCookWaitPosition() const;
    engine::Vector3 GetCookPosition() const;
    engine::Vector3 GetWayPosition() const;
    engine::Vector3 GetEnterPos() const;
    engine::Vector3 GetWaitingPosition() const;
    engine::Vector3 GetTablePosition() const;
    engine::Vector3 OutPosition() const;
    engine::Vector3 GetCustomerPosition() const;
    int GetWaitingPositionCount() const;
    int GetTablePositionCount() const;

    bool IsCreateStage() const { return isCreateStage; }
    bool StageProcess() const { return inited && isCreateStage; }
    const YARQ::ReferenceTable::CRefStage* GetStageData() const;
    int CanCookCount() const { return canCookCount; }
    int CanWaitCookCount() const { return canWaitCookCount; }

private:
    // The first usable marker of each kind, asked every frame by whoever waits for a place: it
    // holds while no object was added, removed or (de)activated, no marker was taken or freed and
    // the kind's list kept its length. The markers before it are not usable while it holds, so a
    // search for a dish starts there, and finds nothing when no marker of the kind is usable.
    struct FreeMarkerAnswer {
        bool known = false;
        uint64_t hierarchyVersion = 0;
        uint64_t useVersion = 0;
        size_t markerCount = 0;
        // Its index in the kind's list (markerCount: none) and the marker itself.
        size_t first = 0;
        engine::Ref<WayPoint> marker;
        // Whether it still holds for a list of that length (its marker may have been destroyed).
        bool Holds(size_t count) const {
            return known && hierarchyVersion == engine::World::hierarchyVersion() && useVersion == WayPoint::UseVersion() &&
                   markerCount == count;
        }
        // Looks for the answer again.
        void Find(const std::vector<engine::Ref<WayPoint>>& markers);
    };
    // FindUseAbleWayPoint when the kept answer does not answer at once.
    [[gnu::noinline]] WayPoint* Search(WayPointType type, int cookID) const;
    static const std::vector<engine::Ref<WayPoint>>& NoMarkers();
    mutable std::array<FreeMarkerAnswer, WayPointTypeCount> freeMarkers;
    // The stage's markers of each kind (none without a stage).
    const MarkerLists* markers = nullptr;
    int canCookCount = 1;
    int canWaitCookCount = 1;
    Stage* stage = nullptr;
    bool inited = false;
    bool isCreateStage = false;
};
