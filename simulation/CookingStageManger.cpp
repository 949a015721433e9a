/*
 * Answers questions about the current stage: which marker is free, where things stand and how many
 * places there are. SetCreateStage supplies the stage and its markers and has to come before the
 * position and count getters, which use the stage without a check. Search remembers the first free
 * marker of a kind and looks again when that answer no longer holds, while the searches by linked
 * building scan the markers on each call.
 */
#include "simulation/CookingStageManger.h"

#include "platform/engine/World.h"
#include "simulation/Stage.h"
#include "simulation/WayPoint.h"

void CookingStageManger::SetCreateStage(Stage* created) {
    stage = created;
    // Keeps the address of the stage's own marker container, not a copy, so the stage must be
    // replaced or cleared here before it goes away.
    markers = created ? &created->WayPoints() : nullptr;
    isCreateStage = created != nullptr;
    Init();
}

void CookingStageManger::Init() {
    // Without a stage the two counts keep their earlier values, and inited still becomes true.
    if (stage) {
        canCookCount = stage->GetCookCount();
        canWaitCookCount = stage->GetCookWaitCount();
    }
    inited = true;
}

const std::vector<engine::Ref<WayPoint>>& CookingStageManger::NoMarkers() {
    // Static, so that the returned reference stays good after the call.
    static const std::vector<engine::Ref<WayPoint>> none;
    return none;
}

namespace {

// The first usable marker from `from` on that can produce cookID (any for -1); nothing when none.
WayPoint* FirstUsable(const std::vector<engine::Ref<WayPoint>>& markers, size_t from, int cookID) {
    for (size_t i = from; i < markers.size(); ++i)
        if (WayPoint* point = markers[i].get(); point && point->IsUseAble() && (cookID == -1 || point->IsProducibleCooking(cookID)))
            return point;
    return nullptr;
}

}  // namespace

void CookingStageManger::FreeMarkerAnswer::Find(const std::vector<engine::Ref<WayPoint>>& markers) {
    // The hierarchy version, use version and marker count are stored with the answer so that a
    // later change in them can be noticed.
    known = true;
    hierarchyVersion = engine::World::hierarchyVersion();
    useVersion = WayPoint::UseVersion();
    markerCount = markers.size();
    first = 0;
    while (first < markers.size() && !(markers[first] && markers[first]->IsUseAble())) ++first;
    // When no marker is free, first equals the marker count. This tells "none was free" apart from
    // a marker that was found and later destroyed, where first is a real index but the reference
    // is empty.
    marker = first < markers.size() ? markers[first] : nullptr;
}

WayPoint* CookingStageManger::Search(WayPointType type, int cookID) const {
    const std::vector<engine::Ref<WayPoint>>& markers = FindWayPoints(type);
    const auto kind = static_cast<size_t>(type);
    // Kinds beyond the kept answers are searched from the start each time.
    if (kind >= freeMarkers.size()) return FirstUsable(markers, 0, cookID);
    FreeMarkerAnswer& kept = freeMarkers[kind];
    // A marker destroyed on its own leaves the hierarchy as it was: its answer is looked for again.
    if (!kept.Holds(markers.size()) || (kept.first != markers.size() && !kept.marker)) kept.Find(markers);
    // A search for any dish, or one with no free marker at all, is answered from the kept result
    // without a scan.
    if (cookID == -1 || kept.first == markers.size()) return kept.marker.get();
    // Markers before kept.first are not usable, so a search for one dish can begin there: with
    // five markers and the first free one at index 2, only 2, 3 and 4 are tested for the dish.
    return FirstUsable(markers, kept.first, cookID);
}

WayPoint* CookingStageManger::FindUseAbleWayPointByLinkedBuilingID(WayPointType type, int linkedBuildingID) const {
    for (const engine::Ref<WayPoint>& marker : FindWayPoints(type))
        if (WayPoint* point = marker.get(); point && point->IsUseAble() && point->LinkedBuildingID() == linkedBuildingID)
            return point;
    return nullptr;
}

// Also returns markers in use, unlike the search above; the first match in marker order wins.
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
    // Can be asked before a stage is set, in which case the answer is null.
    return stage ? stage->RefStageData() : nullptr;
}
