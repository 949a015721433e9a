#pragma once
#include <deque>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "refdata/BuildingState.h"
#include "refdata/records/CRefBuilding.h"
#include "simulation/BuildingType.h"

class BuildingGroup;
class StageUpgradeInfo;
class WayPoint;

// A fixed piece of a restaurant (menu board, cooking table, order table, chair, rest place)
// placed in the stage's building object. Hidden (Deactivate), shown as a closed box the player
// taps (Prepare) or open (Activate); the state is saved per building in the stage save. Its
// row, group, markers and linked upgrade are given by the stage at load and live as long as
// the loaded stage (the stage destroys the buildings when it drops the groups and upgrades).
class Building : public engine::Behaviour {
public:
    using CRefBuilding = YARQ::ReferenceTable::CRefBuilding;

    template <class Self = Building>
    static constexpr auto Fields() {
        return engine::FieldList(
            engine::F("_buildingID", &Self::_buildingID), engine::F("_prepareObject", &Self::_prepareObject),
            engine::F("_appearanceObject", &Self::_appearanceObject),
            engine::F("_prepareUIOffset", &Self::_prepareUIOffset), engine::F("_activeFX", &Self::_activeFX),
            engine::F("_levelUpEffectIntervalTime", &Self::_levelUpEffectIntervalTime),
            engine::F("_levelUpEffect", &Self::_levelUpEffect));
    }
    static constexpr const char* BoxIdleClip = "close idle";
    static constexpr const char* BoxOpenClip = "opening03";

    int ID() const { return _buildingID; }
    BuildingGroup* Group() const { return _group; }
    BuildingState State() const { return _state; }
    engine::GameObject* PrepareObject() const { return _prepareObject.get(); }
    engine::GameObject* AppearanceObject() const { return _appearanceObject.get(); }
    engine::Vector2 PrepareUIOffset() const { return _prepareUIOffset; }
    const CRefBuilding* RefData() const { return _refData; }
    int Order() const { return _refData ? _refData->Order() : 0; }
    int UnlockCondition() const { return _refData ? _refData->UnlockCondition() : 0; }
    const StageUpgradeInfo* LinkedStageUpgradeInfo() const { return _linkedStageUpgradeInfo; }
    const std::vector<engine::Ref<WayPoint>>& WayPoints() const { return _wayPoints; }
    size_t LiveLevelUpEffectCount() const { return _levelUpEffects.size(); }

    void SetRefData(const CRefBuilding* refData) { _refData = refData; }
    void SetGroup(BuildingGroup* group) { _group = group; }
    // Keeps the markers and makes this building their linked building.
    void SetWayPoints(const std::vector<WayPoint*>& wayPoints);

    virtual BuildingType Type() const { return BuildingType::None; }
    // The saved state (not written again) and the restaurant upgrade that opens this building.
    virtual void Init();
    virtual void ProcessStageUpgrade() {}
    virtual void ChangeTutorialStep() {}
    // Shows or hides the building, its markers, look and box; rescans the path grid; stores the
    // state in the stage save (written when isSave).
    virtual void SetState(BuildingState state, bool isSave);

    // A tap on the closed box: opens it (with its animation when it has a box).
    void TryActive();
    // One level-up effect, at most once per interval.
    void PlayLevelUpFX();

    void Awake() override;
    void Update() override;

protected:
    // Still closed while its linked restaurant upgrade has been bought: time to open.
    bool IsUpgradeDone() const;

private:
    engine::Routine OpeningRoutine();
    void ShowWayPoints(bool show);

    int _buildingID = 0;
    engine::Ref<engine::GameObject> _prepareObject;
    engine::Ref<engine::GameObject> _appearanceObject;
    engine::Vector2 _prepareUIOffset;
    engine::Ref<engine::GameObject> _activeFX;
    float _levelUpEffectIntervalTime = 0.1f;
    engine::Ref<engine::GameObject> _levelUpEffect;

    const CRefBuilding* _refData = nullptr;
    BuildingGroup* _group = nullptr;
    // A live level-up clone with its particle systems, gathered once when it is made.
    struct LevelUpEffect {
        engine::Ref<engine::GameObject> clone;
        std::vector<engine::Ref<engine::ParticleSystem>> particles;
    };
    std::deque<LevelUpEffect> _levelUpEffects;
    engine::DateTime _prevLevelUpEffectTime;
    std::vector<engine::Ref<WayPoint>> _wayPoints;
    engine::Ref<engine::Animation> _prepareAnimation;
    BuildingState _state = BuildingState::Deactivate;
    const StageUpgradeInfo* _linkedStageUpgradeInfo = nullptr;
    engine::Coroutine _openingRoutine;
};
