/*
 * Switches a building between hidden, boxed and open, and keeps its markers, the path grid and the
 * stage save in step with that state. Loading, upgrades and taps all go through SetState, which
 * subclasses extend. A tap on a box starts a routine that moves the tutorial on, usually waits for
 * the opening clip and then activates the building. Level-up effects are separate: PlayLevelUpFX
 * queues clones and Update removes them, oldest first, once their particles stop.
 */
#include "simulation/Building.h"

#include "core/sound/AudioManager.h"
#include "core/helpers/GameObjectUtility.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "simulation/Stage.h"
#include "simulation/StageScreens.h"
#include "simulation/StageTimeline.h"
#include "simulation/StageUpgradeManager.h"
#include "simulation/TutorialManager.h"
#include "simulation/WayPoint.h"

using Step = TutorialManager::eTutorialStep;

void Building::Awake() {
    gameObject().SetActive(false);
    // The first child serves as the look when none was assigned.
    if (!_appearanceObject && transform().childCount() > 0)
        _appearanceObject = &transform().GetChild(0)->gameObject();
    if (engine::GameObject* box = _prepareObject.get()) _prepareAnimation = box->GetComponent<engine::Animation>();
    GameObjectUtility::SafeSetActive(_activeFX, false);
    GameObjectUtility::SafeSetActive(_levelUpEffect, false);
}

// Replaces the earlier list; each marker must be non-null, as it is given its link back to this
// building here.
void Building::SetWayPoints(const std::vector<WayPoint*>& wayPoints) {
    _wayPoints.clear();
    for (WayPoint* point : wayPoints) {
        _wayPoints.emplace_back(point);
        point->SetBuilding(this);
    }
}

// Applies the saved state through the virtual SetState, so an open cooking table also puts its
// dish on the menu here; row and group must therefore be set before this call.
void Building::Init() {
    Stage* stage = Stage::Instance_noneCreate();
    if (stage && stage->StageSaveData()) SetState(stage->StageSaveData()->GetBuilingState(_buildingID), false);
    _linkedStageUpgradeInfo = nullptr;
    // The first upgrade whose index matches the unlock condition wins. The pointer refers into the
    // stage's upgrade data and is not owned.
    if (stage && stage->StageUpgradeManager())
        for (const auto& [set, info] : stage->StageUpgradeManager()->StageUpgradeGroupInfos())
            if (const StageUpgradeInfo* found = info.FindStageUpgradeInfoByIndex(UnlockCondition())) {
                _linkedStageUpgradeInfo = found;
                break;
            }
    // The earliest possible time, so the first level-up effect is not held back by the interval.
    _prevLevelUpEffectTime = engine::DateTime::MinValue();
}

void Building::ShowWayPoints(bool show) {
    for (const engine::Ref<WayPoint>& point : _wayPoints) GameObjectUtility::SafeSetActive(point, show);
}

void Building::SetState(BuildingState state, bool isSave) {
    _state = state;
    switch (state) {
        case BuildingState::Activate:
            gameObject().SetActive(true);
            ShowWayPoints(true);
            GameObjectUtility::SafeSetActive(_appearanceObject, true);
            GameObjectUtility::SafeSetActive(_prepareObject, false);
            break;
        case BuildingState::Prepare:
            gameObject().SetActive(true);
            ShowWayPoints(false);
            // Without a box object the look keeps its visibility and no prompt is shown.
            if (_prepareObject) {
                _prepareObject->SetActive(true);
                if (engine::Animation* animation = _prepareAnimation.get()) {
                    // The closed clip loops so that the box stays animated for as long as the
                    // player leaves it untapped.
                    if (engine::AnimationState* idle = animation->GetState(BoxIdleClip)) idle->clip.loop = true;
                    animation->Play(BoxIdleClip);
                }
                GameObjectUtility::SafeSetActive(_appearanceObject, false);
                StageScreens::Current().ShowPrepareBuilding(*this);
            }
            break;
        case BuildingState::Deactivate:
            gameObject().SetActive(false);
            ShowWayPoints(false);
            break;
    }
    // Comes after the visibility changes, so that the scan sees the building as it now stands.
    // Without a Stage only the visible state changes.
    if (Stage* stage = Stage::Instance_noneCreate()) {
        stage->ScanAstarPath();
        if (stage->StageSaveData()) stage->StageSaveData()->SetBuilingState(_buildingID, state, isSave);
    }
}

// False as soon as the building is boxed or open, so a bought upgrade counts only while the
// building is still hidden.
bool Building::IsUpgradeDone() const {
    return _state == BuildingState::Deactivate && _linkedStageUpgradeInfo && _linkedStageUpgradeInfo->IsUpgraded();
}

// With a box the state changes later, at the end of the opening routine; without one it changes at
// once. The prompt is hidden right away in both cases.
void Building::TryActive() {
    if (_prepareObject) {
        if (engine::Animation* animation = _prepareAnimation.get()) animation->Play(BoxOpenClip);
        _openingRoutine = StartCoroutine(OpeningRoutine());
        AudioManager::Instance().PlaySound(CommonDefine::SoundTypes::BoxOpen, false, 1);
    } else {
        SetState(BuildingState::Activate, true);
        StageTimeline::WithCoins("box opened: " + gameObject().name());
    }
    StageScreens::Current().HidePrepareBuilding(*this);
}

// Moves the tutorial on first, then opens the building. The step is read once, and at most one
// branch applies to it.
engine::Routine Building::OpeningRoutine() {
    TutorialManager& tutorial = TutorialManager::Instance();
    const int step = tutorial.GetTutorialStep();
    bool skipBoxWait = false;
    if (step == static_cast<int>(Step::eTapBuildingBox)) {
        tutorial.SetTutorialStep(Step::eOpenBuildingBox, 0);
    } else if (step == static_cast<int>(Step::eTapTableBox) && Type() == BuildingType::OrderTable) {
        tutorial.SetTutorialStep(Step::eWait25Level, 0);
    } else if (step == static_cast<int>(Step::eChapter2Start) && Type() == BuildingType::CookingTable) {
        skipBoxWait = true;
        tutorial.SetTutorialStep(Step::eShowAdBoost, 1.5f);
    } else if (step == static_cast<int>(Step::eActiveAdBoost) && Type() == BuildingType::CookingTable &&
               _refData && _refData->Group() == 3) {
        skipBoxWait = true;
        tutorial.SetTutorialStep(Step::eShowCollection, 1.5f);
    }
    // Taken before the wait, so the follow-up at the end depends on the step at the time of the
    // tap, even if the tutorial moves on during the animation.
    const int reached = tutorial.GetTutorialStep();
    // Activate hides the box, so the clip has to finish first or it would be cut short. The two
    // cooking table steps above skip this wait.
    if (!skipBoxWait)
        while (_prepareAnimation && _prepareAnimation->isPlaying()) co_await engine::NextFrame();
    if (_activeFX) {
        _activeFX->SetActive(true);
        AudioManager::Instance().PlaySound(CommonDefine::SoundTypes::Build, false, 1);
    }
    SetState(BuildingState::Activate, true);
    StageTimeline::WithCoins("box opened: " + gameObject().name());
    if (reached == static_cast<int>(Step::eOpenBuildingBox)) tutorial.SetTutorialStep(Step::eShowUICoin, 0);
}

void Building::PlayLevelUpFX() {
    if (!_levelUpEffect) return;
    const engine::DateTime now = engine::Clock::UtcNow();
    if (!(_prevLevelUpEffectTime.AddSeconds(_levelUpEffectIntervalTime) < now)) return;
    engine::GameObject* clone = engine::Instantiate(_levelUpEffect.get(), &transform());
    if (!clone) return;
    // The clone hangs under the building, so it takes the template's local position but a neutral
    // rotation and scale.
    clone->transform().SetLocalPosition(_levelUpEffect->transform().localPosition());
    clone->transform().SetLocalRotation(engine::Quaternion::identity());
    clone->transform().SetLocalScale(engine::Vector3::one());
    clone->SetActive(true);
    LevelUpEffect effect{clone, {}};
    for (engine::ParticleSystem* particles : clone->GetComponentsInChildren<engine::ParticleSystem>(true))
        effect.particles.emplace_back(particles);
    _levelUpEffects.push_back(std::move(effect));
    // Update switches itself off when the queue is empty; without this call the new clone would
    // not be cleaned up.
    SetStepping(true);
    _prevLevelUpEffectTime = now.AddSeconds(_levelUpEffectIntervalTime);
}

void Building::Update() {
    if (_levelUpEffects.empty()) {
        SetStepping(false);  // out of the frame walk until there is work again
        return;
    }
    // Only the oldest clone is looked at, so a later one that finishes early waits its turn, and
    // at most one is removed per frame. An entry whose clone is already gone is simply dropped.
    const LevelUpEffect& oldest = _levelUpEffects.front();
    if (engine::GameObject* clone = oldest.clone.get()) {
        for (const engine::Ref<engine::ParticleSystem>& particles : oldest.particles)
            if (particles && particles->isPlaying()) return;
        engine::DestroyImmediate(clone);
    }
    _levelUpEffects.pop_front();
}
