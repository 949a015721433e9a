#include "simulation/CookingStageManger.h"

#include "platform/engine/World.h"
#include "simulation/Stage.h"
#include "simulation/WayPoint.h"

void CookingStageManger::SetCreateStage(Stage* created) {
    stage = created;
    isCreateStage = created != nullptr;
    Init();
}

void CookingStageManger::Init() {
    if (stage) {
        canCookCount = stage->GetCookCount();
        canWaitCookCount = stage->GetCookWaitCount();
    }
    inited = true;
}

const std::vector<engine::Ref<WayPoint>>& CookingStageManger::FindWayPoints(WayPointType type) const {
    if (stage) return stage->FindWayPoints(type);
    static const std::vector<engine::Ref<WayPoint>> none;
    return none;
}

WayPoint* CookingStageManger::FindUseAbleWayPoint(WayPointType type, int cookID) const {
    const std::vector<engine::Ref<WayPoint>>& markers = FindWayPoints(type);
    size_t from = 0;
    if (const auto kind = static_cast<size_t>(type); kind < freeMarkers.size()) {
        FreeMarkerAnswer& kept = freeMarkers[kind];
        const uint64_t hierarchy = engine::World::hierarchyVersion();
        const uint64_t use = WayPoint::UseVersion();
        // A marker destroyed on its own leaves the hierarchy as it was: its answer is looked for again.
        if (!kept.known || kept.hierarchyVersion != hierarchy || kept.useVersion != use ||
            kept.markerCount != markers.size() || (kept.first != markers.size() && !kept.marker)) {
            size_t first = 0;
            while (first < markers.size() && !(markers[first] && markers[first]->IsUseAble())) ++first;
            kept = {true, hierarchy, use, markers.size(), first, first < markers.size() ? markers[first] : nullptr};
        }
        if (cookID == -1 || kept.first == markers.size()) return kept.marker.get();
        from = kept.first;
    }
    for (size_t i = from; i < markers.size(); ++i)
        if (WayPoint* point = markers[i].get(); point && point->IsUseAble() && (cookID == -1 || point->IsProducibleCooking(cookID)))
            return point;
    return nullptr;
}

WayPoint* CookingStageManger::FindUseAbleWayPointByLinkedBuilingID(WayPointType type, int linkedBuildingID) const {
    for (const engine::Ref<WayPoint>& marker : FindWayPoints(type))
        if (WayPoint* point = marker.get(); point && point->IsUseAble() && point->LinkedBuildingID() == linkedBuildingID)
            return point;
    return nullptr;
}

WayPoint* CookingStageManger::FindWayPointByLinkedBuilingID(WayPointType type, int linkedBuildingID) const {
    for (const engine::Ref<WayPoint>& marker : FindWayPoints(type))
        if (WayPoint* point = marker.get(); point && point->LinkedBuildingID() == linkedBuildingID) return point;
    return nullptr;
}

engine::Vector3 CookingStageManger::GetCookWaitPosition() const { return stage->GetCookWaitPos(); }
engine::Vector3 CookingStageManger::GetCookPosition() const { return stage->GetCookPos(); }
engine::Vector3 CookingStageManger::GetWayPosition() const { return stage->GetWayPos(); }
engine::Vector3 CookingStageManger::GetEnterPos() const { return stage->GetEnterPos(); }
engine::Vector3 CookingStageManger::GetWaitingPosition() const { return stage->GetWaitPos(); }
engine::Vector3 CookingStageManger::GetTablePosition() const { return stage->GetTablePos(); }
engine::Vector3 CookingStageManger::OutPosition() const { return stage->GetOutPos(); }
engine::Vector3 CookingStageManger::GetCustomerPosition() const { return stage->GetCustomerPos(); }
int CookingStageManger::GetWaitingPositionCount() const { return stage->GetWaitPosCount(); }
int CookingStageManger::GetTablePositionCount() const { return stage->GetTablePosCount(); }

const YARQ::ReferenceTable::CRefStage* CookingStageManger::GetStageData() const {
    return stage ? stage->RefStageData() : nullptr;
}
