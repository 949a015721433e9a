/*
 * Builds a restaurant stage from its table row and then runs it frame by frame. LoadStage clears
 * the old stage and starts the StageLoaded coroutine, which instantiates the stage's templates,
 * indexes markers and buildings, sets first values in the save data and loads the stored ones over
 * them. Only then is _isLoaded set, and the weather, day time, sounds and customer spawning run by
 * Update wait for it. The day time comes from the UTC clock and drives both the lighting and the
 * choice of sounds. Coin changes go through _stageSaveData and are dropped while there is none.
 */
#include "simulation/Stage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/sound/AudioManager.h"
#include "core/singletons/CSingleton.h"
#include "core/helpers/GameObjectUtility.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "refdata/CReferenceManager.h"
#include "refdata/CommonConfigValue.h"
#include "core/numbers/TuningScale.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/Building.h"
#include "simulation/BuildingGroup.h"
#include "simulation/CameraManager.h"
#include "simulation/CookingStageManger.h"
#include "simulation/GameConfigManager.h"
#include "simulation/StageBackground.h"
#include "simulation/StageSaveFlusher.h"
#include "simulation/StageScreens.h"
#include "simulation/StageTimeline.h"
#include "simulation/StageUpgradeManager.h"
#include "simulation/TutorialManager.h"
#include "simulation/WayPoint.h"
#include "simulation/WayPointCookingChefSpawn.h"
#include "simulation/WayPointCookingWaiterSpawn.h"

namespace {

using YARQ::ReferenceTable::CReferenceManager;

using YARQ::ReferenceTable::References;

// Read once per table change, so a frame's readings neither look up nor parse.
using YARQ::ReferenceTable::CommonConfigValue;
const CommonConfigValue<int> kWeatherChangeTimeSec("WeatherChangeTimeSec", 30);
const CommonConfigValue<int> kTimezoneSec("TimezoneSec", 30);
// Stored in ten-thousandths of a second, unlike the two times above, which are whole seconds:
// 100000 is read as 10 s. The eating time below uses the same scale, and the fast-eating bonus is
// read in millionths.
const CommonConfigValue<int> kEntryIntervalTimeSec("EntryIntervalTimeSec", 100000);
const CommonConfigValue<int> kCustomerEatingTimeSec("CustomerEatingTimeSec", 0);
const CommonConfigValue<int> kCustomerFastEatBonusRate("CustomerFastEatBonusRate", 0);
// PlayerPrefs keys: with a changed text the stored value is no longer found and the reads fall
// back to 0.
constexpr const char* kStageRound = "StageRound";
constexpr const char* kStageIndex = "StageIndex";

const char* WeatherName(WeatherType type) {
    switch (type) {
        case WeatherType::Rain: return "Rain";
        case WeatherType::Snow: return "Snow";
        default: return "Sunny";
    }
}

int WeatherChangeSeconds() { return kWeatherChangeTimeSec.Get(); }

// Gives each round of a stage its own save keys: stage 12 is "12" in round 0 and "2R12" in round
// 2. The letter keeps round 2 of stage 12 apart from a stage numbered 212.
std::string SavePrefix(int round, int stageID) {
    return (round > 0 ? std::to_string(round) + "R" : std::string()) + std::to_string(stageID);
}

}  // namespace

Stage::Stage() = default;
Stage::~Stage() = default;

void Stage::OnAwake() { gameObject().AddComponent<StageSaveFlusher>(); }

// --- loading ---------------------------------------------------------------------------------

void Stage::LoadStage(int stageID, LoadedCallback loadedCallback) {
    // Looked up before anything is touched, so an unknown id leaves the running stage, its save
    // data and a load under way as they were. The callback then gets false within this call.
    const CRefStage* row = References().FindRefStage(stageID);
    if (!row) {
        engine::Log::Error("stage " + std::to_string(stageID) + " has no row in the stage table; the running stage is kept");
        if (loadedCallback) loadedCallback(false);
        return;
    }
    const int round = engine::PlayerPrefs::GetInt(kStageRound, 0);
    // Has to come before _round, _refData and the save data are replaced, because the log line
    // describes the stage being left. Loading the same stage in the same round again logs nothing.
    if (_isLoaded && _refData && (_refData->StageID() != stageID || _round != round)) LogStageChange(stageID, round);
    // Two loads must not overlap: an older coroutine that woke up later would put its templates
    // under the new root and fill the new lists a second time. The callback of a load stopped here
    // is replaced below without being called.
    if (IsCoroutineRunning(_loadingRoutine)) StopCoroutine(_loadingRoutine);
    _request.reset();
    if (engine::GameObject* light = engine::GameObject::Find(WorldLightName))
        if (engine::Light* found = light->GetComponent<engine::Light>()) _worldLight = found;
    // Destroyed within this call rather than at the end of the frame, so the old stage is gone
    // before a root with the same name is made. The new root is kept across scene loads, which is
    // why it has to be removed by hand here.
    if (_stageObjects) engine::DestroyImmediate(_stageObjects.get());
    _stageObjects = engine::GameObject::Create(StageObjectsName);
    engine::DontDestroyOnLoad(_stageObjects.get());

    _round = round;
    _refData = row;
    _boredomSeconds = TuningScale::TenThousandths(row->BoredomTimeSec());
    // Changes of the stage being left are kept: they were made and marked before the switch.
    if (_stageSaveData) _stageSaveData->Flush();
    _stageSaveData = std::make_unique<::StageSaveData>(SavePrefix(round, stageID));
    _stageSaveData->SetDeferredWrites(true);
    // Gets a plain pointer to the save data made just above, so the two are replaced together.
    _stageUpgradeManager = std::make_unique<::StageUpgradeManager>(_stageSaveData.get());
    _stageUpgradeManager->Init(row->RestUpgradeGroup(), row->IsGemRestUpgrade());
    MakeReward(*row);
    for (auto& points : _wayPoints) points.clear();
    _buildings.clear();
    _buildingGroups = {};
    _nonGroupedBuildings.clear();
    // From here until StageLoaded sets it again, the frame methods that need the stage return at
    // once. The references and managers cleared around this line are therefore not missed while
    // the load runs.
    _isLoaded = false;
    _stageBackground = nullptr;
    _pointLightAnimation = nullptr;
    _campGlassRenderers.clear();
    // The gathered lights are plain pointers into the stage just destroyed, so they have to be
    // gathered again before use.
    _lit.known = false;
    _astarPath = nullptr;
    _actBehaviorManager.reset();
    _cookingStageManger.reset();
    _loadedCallback = std::move(loadedCallback);
    _currentStageTime = 0;
    // The day starts at its morning end and runs towards night. A fraction left over from the old
    // stage would look like a wrapped half-cycle on the first frame and turn the direction.
    _blendForTime = 0;
    _isBlendInverse = false;
    _isNight = false;
    // An empty value equals no sound type, so the first frame after the load chooses its sounds
    // anew even if they are the ones already playing.
    _currentAmbSoundType.reset();
    _currentWeatherSoundType.reset();
    _loadingRoutine = StartCoroutine(StageLoaded());
}

// Puts a loaded template under the stage root with a neutral local transform, or returns null when
// the asset is missing. The object stays inactive until StageLoaded has all parts and switches
// them on together.
engine::GameObject* Stage::InstantiateStageObject(const std::shared_ptr<engine::TemplateRequest>& request) {
    if (!request->asset()) {
        engine::Log::Error("stage resource \"" + request->path() + "\" is missing or not a template");
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(request->asset().get(), &_stageObjects->transform());
    if (!made) return nullptr;
    made->transform().SetLocalPosition(engine::Vector3::zero());
    made->transform().SetLocalRotation(engine::Quaternion::identity());
    made->transform().SetLocalScale(engine::Vector3::one());
    made->SetActive(false);
    return made;
}

// Runs in steps, waiting a frame whenever a template or the actors are not ready. A part that
// fails to load stays null and the load goes on without it. The order of the later steps matters:
// markers before buildings, first values before the stored save, and the save before the buildings
// and groups are initialised.
engine::Routine Stage::StageLoaded() {
    const CRefStage& row = *_refData;
    _request = engine::TemplateRequest::LoadAsync("Stage/" + row.StageAssetID());
    while (!_request->isDone()) co_await engine::NextFrame();
    _stagePrefab = InstantiateStageObject(_request);

    _request = engine::TemplateRequest::LoadAsync("Stage/" + row.BuildingAssetID());
    while (!_request->isDone()) co_await engine::NextFrame();
    _buildingPrefab = InstantiateStageObject(_request);
    // The argument makes the search include inactive children, which is needed because the part
    // was switched off when it was made.
    if (_buildingPrefab) _astarPath = _buildingPrefab->GetComponentInChildren<pathfinding::PathGrid>(true);

    _request = engine::TemplateRequest::LoadAsync("Stage/" + row.BackgroundAssetID());
    while (!_request->isDone()) co_await engine::NextFrame();
    _backgroundPrefab = InstantiateStageObject(_request);
    _request.reset();
    if (_backgroundPrefab) _stageBackground = _backgroundPrefab->GetComponentInChildren<StageBackground>(true);
    if (StageBackground* background = _stageBackground.get()) {
        if (engine::Light* point = background->Light()) {
            // The intensity is noted before ApplyLighting first writes to this light. From then on
            // the light holds t times this value, so reading it later would give an already scaled
            // maximum.
            _maxPointIntensity = point->intensity;
            _pointLightAnimation = point->GetComponent<engine::Animation>();
            if (_pointLightAnimation) _pointLightAnimation->SetEnabled(false);
        }
        if (CameraManager* camera = CameraManager::Instance())
            camera->Init(background->CameraPosition(), background->CameraRotate(), background->MinScrollRange());
        // Only renderers sitting directly on the children of the glass object are collected, not
        // those deeper down.
        if (engine::GameObject* glass = background->CampGlassObject()) {
            engine::Transform& parent = glass->transform();
            for (int i = 0; i < parent.childCount(); ++i)
                if (auto* renderer = parent.GetChild(i)->gameObject().GetComponent<engine::Renderer>())
                    _campGlassRenderers.emplace_back(renderer);
        }
        // Room for what the light reaches, so that finding it again in play allocates nothing.
        _lit.lamps.reserve(background->Lamps().size());
        _lit.campGlass.reserve(_campGlassRenderers.size());
    }
    _gameConfig = GameConfigManager::Instance_noneCreate();
    _lit.known = false;
    if (!_stageBackground) engine::Log::Error("stage " + std::to_string(row.StageID()) + " has no StageBackground: weather objects, lights and camera set-up are skipped");
    if (!_gameConfig) engine::Log::Error("no GameConfigManager in the scene: the day-and-night sky and lights are skipped");
    if (!_astarPath) engine::Log::Error("stage " + std::to_string(row.StageID()) + " has no path grid: rescans are skipped");

    ::StageSaveData& save = *_stageSaveData;
    // First values for a stage without a stored save. They are set before save.Load() below; set
    // after it, they would overwrite the player's coins and upgrades. The final false leaves out
    // the write to storage.
    save.SetCoin(BigDecimal(row.StartCoinAmount()), false);
    save.SetTotalCookingTimeMultiple(1, false);
    save.SetTotalCookingSellPriceMultiple(1, false);
    save.SetStartCustomerCount(row.CustomerCount(), false);
    save.SetCustomerSpawnInterval(TuningScale::TenThousandths(row.GuestIntervalTimeSec()), false);

    for (const engine::Ref<engine::GameObject>& part : {_stagePrefab, _buildingPrefab, _backgroundPrefab})
        if (part) part->SetActive(true);

    // Filled first, because IndexBuildings hands each building the markers linked to its id.
    std::map<int, std::vector<WayPoint*>> byBuilding;
    IndexWayPoints(byBuilding);
    IndexBuildings(byBuilding);
    for (auto& [id, group] : _buildingGroups) group->SortingBuilding();

    // A copy of the first states taken before the stored ones are loaded over them, so that
    // RepairSave still knows what to put in place of an unusable state.
    std::map<int, BuildingState> firstStates;
    for (const engine::Ref<Building>& building : _buildings)
        if (building) firstStates[building->ID()] = save.GetBuilingState(building->ID());
    save.Load();
    RepairSave(firstStates);

    // One reading starts all the clocks, so time spent loading counts neither towards the day
    // cycle nor towards the first customer. The first weather draw is a full change interval away.
    const engine::DateTime now = engine::Clock::UtcNow();
    // Update begins to run the weather, day time and sounds from here on, also during the wait for
    // the actors at the end. Code that needs the actors as well has to wait for the callback.
    _isLoaded = true;
    _createTime = now;
    _prevCustomerSpawnTime = now;
    _customerDueInterval.reset();
    _weatherChangeTime = now.AddSeconds(WeatherChangeSeconds());
    _currentWeatherType = WeatherType::Sunny;
    ApplyWeather();

    for (const engine::Ref<Building>& building : _nonGroupedBuildings)
        if (building) building->Init();
    for (auto& [id, group] : _buildingGroups) group->Init();

    _actBehaviorManager = std::make_unique<::ActBehaviorManager>();
    _actBehaviorManager->Init(this);
    _cookingStageManger = std::make_unique<::CookingStageManger>();
    _cookingStageManger->SetCreateStage(this);
    // Taken from the loaded save rather than the table row, so start customers gained by upgrades
    // are included. UpdateSpawnCoutomer brings in this many at the entry interval before it
    // changes to the normal one.
    _reserveCustomerSpawnCount = save._startCustomerCount;

    while (!_actBehaviorManager->IsLoadedCheckActorComplete()) co_await engine::NextFrame();
    _loadedAtGameSeconds = engine::Time::unscaledTimeAsDouble();
    engine::Log::Info(Summary());
    // Moved into a local first: a callback that starts another load stores a new callback in the
    // member, and must not destroy itself while it is running.
    if (LoadedCallback callback = std::move(_loadedCallback)) callback(true);
}

// Files each marker twice: under its linked building id for IndexBuildings, and under its type for
// the position look-ups. The child objects of a marker are switched off while the marker itself
// keeps its state.
void Stage::IndexWayPoints(std::map<int, std::vector<WayPoint*>>& byBuilding) {
    for (WayPoint* point : _stageObjects->GetComponentsInChildren<WayPoint>(true)) {
        byBuilding[point->LinkedBuildingID()].push_back(point);
        // A negative type becomes a huge number in the unsigned cast, so this one comparison
        // rejects values on both sides of the array.
        if (const auto kind = static_cast<size_t>(point->Type()); kind < _wayPoints.size())
            _wayPoints[kind].emplace_back(point);
        engine::Transform& marker = point->transform();
        for (int i = 0; i < marker.childCount(); ++i) marker.GetChild(i)->gameObject().SetActive(false);
    }
}

// Checks what later code relies on without asking again; IndexBuildings, for one, reads the dish
// row of a complete group straight away. The log names only the first thing found lacking.
bool Stage::GroupIsComplete(const BuildingGroup& group, const YARQ::ReferenceTable::CRefBuildingGroup& row) const {
    std::string missing;
    if (!group.MenuBuilding()) missing = "a menu building";
    else if (group.CookingTableBuildings().empty()) missing = "a cooking table";
    else if (!References().FindRefBuildingGroupLevel(row.Level()) || References().FindRefBuildingGroupLevel(row.Level())->empty())
        missing = "level bands " + std::to_string(row.Level());
    else if (!References().FindRefCooking(row.Cooking())) missing = "the dish row " + std::to_string(row.Cooking());
    if (missing.empty()) return true;
    engine::Log::Error("building group " + std::to_string(row.BuildingGroupID()) + " lacks " + missing +
                       "; it and its buildings are left out");
    return false;
}

// Works in passes, because a group can be judged only once all its buildings have joined it. The
// first pass ties buildings to rows and groups, the next ones keep the complete groups and set
// their first values, and the last registers the buildings that remain.
void Stage::IndexBuildings(const std::map<int, std::vector<WayPoint*>>& byBuilding) {
    ::StageSaveData& save = *_stageSaveData;
    std::vector<Building*> found = _stageObjects->GetComponentsInChildren<Building>(true);
    OrderedDictionary<int, std::unique_ptr<BuildingGroup>> groups;
    std::vector<Building*> kept;
    auto leaveOut = [](Building& building, const std::string& why) {
        engine::Log::Error("building " + std::to_string(building.ID()) + " " + why + "; it is left out");
        building.gameObject().SetActive(false);
    };
    for (Building* building : found) {
        const auto* row = References().FindRefBuilding(building->ID());
        if (!row) {
            leaveOut(*building, "has no row in the building table");
            continue;
        }
        building->SetRefData(row);
        // A group value of -1 means the building stands alone. Any other value gets its group when
        // the first of its buildings turns up, and later ones join the same object.
        if (row->Group() == -1) {
            if (building->Type() == BuildingType::CookingTable) {
                leaveOut(*building, "is a cooking table without a group");
                continue;
            }
        } else if (!groups.Find(row->Group())) {
            const auto* groupRow = References().FindRefBuildingGroup(row->Group());
            if (!groupRow) {
                leaveOut(*building, "names the group " + std::to_string(row->Group()) + ", which has no row");
                continue;
            }
            groups.Set(row->Group(), std::make_unique<BuildingGroup>(this, groupRow));
        }
        if (row->Group() != -1) (*groups.Find(row->Group()))->AddBuilding(building);
        kept.push_back(building);
    }
    std::vector<int> complete;
    for (auto& [value, group] : groups) {
        const auto* groupRow = References().FindRefBuildingGroup(value);
        if (GroupIsComplete(*group, *groupRow)) complete.push_back(value);
    }
    for (auto& [value, group] : groups) {
        const bool isComplete = std::find(complete.begin(), complete.end(), value) != complete.end();
        if (!isComplete) continue;
        const auto* groupRow = References().FindRefBuildingGroup(value);
        const auto* dish = References().FindRefCooking(groupRow->Cooking());
        const int id = groupRow->BuildingGroupID();
        save.SetGroupLevel(id, 0, false);
        save.SetGroupLevelUpCost(id, BigDecimal(dish->DefaultCost()), false);
        save.SetGroupCookingSellPrice(id, BigDecimal(dish->DefaultPrice()), false);
        save.SetGroupCookingSellPriceMultiple(id, 1, false);
        save.SetGroupCookingTimeMultiple(id, 1, false);
        // Moving the unique_ptr leaves the group object where it is, so pointers to it held
        // elsewhere stay valid. Groups not moved are destroyed with the local dictionary when this
        // method returns.
        _buildingGroups.Set(value, std::move(group));
    }
    for (Building* building : kept) {
        const int groupValue = building->RefData()->Group();
        if (groupValue != -1 && !_buildingGroups.Find(groupValue)) {
            // The building's group was incomplete and is about to be destroyed with the local
            // dictionary, so the link to it is cut here. The building enters neither _buildings
            // nor the save data.
            building->SetGroup(nullptr);
            building->gameObject().SetActive(false);
            continue;
        }
        if (auto it = byBuilding.find(building->ID()); it != byBuilding.end()) building->SetWayPoints(it->second);
        _buildings.emplace_back(building);
        BuildingState first;
        if (groupValue == -1) {
            _nonGroupedBuildings.emplace_back(building);
            // A building outside any group is open from the start only when it has no unlock
            // condition.
            first = building->UnlockCondition() == 0 ? BuildingState::Activate : BuildingState::Deactivate;
        } else {
            // Within a group only the menu building starts active; its tables start deactivated.
            first = building->Type() == BuildingType::Menu ? BuildingState::Activate : BuildingState::Deactivate;
        }
        save.SetBuilingState(building->ID(), first, false);
    }
}

// Puts stored values that the game cannot run with back into range, after the load and before
// anything is initialised. A building state must be 0, 1 or 2: a stored 7 is replaced by the state
// the building had before the load.
void Stage::RepairSave(const std::map<int, BuildingState>& firstStates) {
    ::StageSaveData& save = *_stageSaveData;
    for (const auto& [id, first] : firstStates) {
        const int saved = static_cast<int>(save.GetBuilingState(id));
        if (saved >= 0 && saved <= 2) continue;
        engine::Log::Warning("stage save: building " + std::to_string(id) + " has the state " + std::to_string(saved) +
                             "; it starts from its first state");
        save.SetBuilingState(id, first, false);
    }
    // With an interval of 0 a customer would be due on practically every frame.
    // ProcessCustomerSapwnUpgrade keeps to the same floor of 1 s.
    if (save._customerSpawnInterval < 1) {
        engine::Log::Warning("stage save: a customer interval below 1 s counts as 1 s");
        save.SetCustomerSpawnInterval(1, false);
    }
}

// Leaves the list empty when the stage names no reward or the reward has no row. Otherwise all
// three entries are taken as they stand, even one with an amount of 0, so a reader has to cope
// with those.
void Stage::MakeReward(const CRefStage& stageData) {
    _stageRewards.clear();
    if (stageData.ClearReward() <= 0) return;
    const auto* reward = References().FindRefStageClearReward(stageData.ClearReward());
    if (!reward) return;
    using Type = ::StageReward::RewardType;
    _stageRewards.emplace_back(static_cast<Type>(reward->RewardType1()), reward->RewardAmount1());
    _stageRewards.emplace_back(static_cast<Type>(reward->RewardType2()), reward->RewardAmount2());
    _stageRewards.emplace_back(static_cast<Type>(reward->RewardType3()), reward->RewardAmount3());
}

// Sets stageIndex to the position of the current stage counted from 1. With five stages, the third
// gives 3 and false, the fifth gives 5 and true. An id that is not in the list runs through to the
// end and so counts as the last stage.
bool Stage::IsLastStage(int& stageIndex) const {
    const int current = engine::PlayerPrefs::GetInt(kStageIndex, 0);
    stageIndex = 0;
    for (int id : StageIndexes) {
        ++stageIndex;
        if (id == current) break;
    }
    return stageIndex >= static_cast<int>(StageIndexes.size());
}

// Needs _refData to be set, which the caller checks. The time played runs from the end of the
// load, so 125 s reads as 2 min 5 s.
void Stage::LogStageChange(int nextStageID, int nextRound) const {
    const long long seconds = std::llround(engine::Time::unscaledTimeAsDouble() - _loadedAtGameSeconds);
    engine::Log::Info("stage change: " + std::to_string(_refData->StageID()) + " round " + std::to_string(_round) +
                      " (played " + std::to_string(seconds / 60) + " min " + std::to_string(seconds % 60) +
                      " s, levels " + std::to_string(GetBuildingCurrentsLevel()) + "/" +
                      std::to_string(GetBuildingMaxLevel()) + ", coins " + CurrentCoin().ToUnitString() + ") -> " +
                      std::to_string(nextStageID) + " round " + std::to_string(nextRound));
}

std::string Stage::Summary() const {
    if (!_refData || !_stageSaveData) return {};
    const int round = engine::PlayerPrefs::GetInt(kStageRound, 0);
    const int offered = _stageUpgradeManager ? _stageUpgradeManager->ActiveOfferCount() : 0;
    return "stage " + std::to_string(_refData->StageID()) + " round " + std::to_string(round) + ": coins " +
           CurrentCoin().ToUnitString() + ", " + std::to_string(_buildingGroups.size()) + " groups, levels " +
           std::to_string(GetBuildingCurrentsLevel()) + "/" + std::to_string(GetBuildingMaxLevel()) + ", " +
           std::to_string(_buildings.size()) + " buildings, " + std::to_string(offered) + " upgrades offered, income " +
           GetAllMenuPricePreMin().ToUnitString() + "/min";
}

// --- owned state -----------------------------------------------------------------------------

Stage::BigDecimal Stage::CurrentCoin() const { return _stageSaveData ? _stageSaveData->_coin : BigDecimal(); }
float Stage::CurrentTotalCookingTimeMultiple() const {
    return _stageSaveData ? _stageSaveData->_totalCookingTimeMultiple : 1.0f;
}
float Stage::CurrentTotalCookingSellPriceMultiple() const {
    return _stageSaveData ? _stageSaveData->_totalCookingSellPriceMultiple : 1.0f;
}
int Stage::StartCustomerCount() const { return _stageSaveData ? _stageSaveData->_startCustomerCount : 0; }
float Stage::CustomerSpawnInterval() const { return _stageSaveData ? _stageSaveData->_customerSpawnInterval : 0; }
engine::Transform* Stage::StageObjectParent() const { return _stageObjects ? &_stageObjects->transform() : nullptr; }

int Stage::GetBuildingCurrentsLevel() const {
    int sum = 0;
    for (const auto& [id, group] : _buildingGroups) sum += group->CurrentLevel();
    return sum;
}

int Stage::GetBuildingMaxLevel() const {
    int sum = 0;
    for (const auto& [id, group] : _buildingGroups) sum += group->MaxLevel();
    return sum;
}

// The first group in dictionary order that has a dish, where an id of 0 means none. The result is
// -1 when no group has one.
int Stage::GetDefaultMenu() const {
    for (const auto& [id, group] : _buildingGroups)
        if (group->ProducibleCookingID() != 0) return group->ProducibleCookingID();
    return -1;
}

int Stage::GetActiveMenuCount() const {
    int count = 0;
    for (const auto& [id, group] : _buildingGroups)
        if (group->ActiveCount() > 0) ++count;
    return count;
}

void Stage::ChangeTutorialStep() {
    for (const engine::Ref<Building>& building : _buildings)
        if (building) building->ChangeTutorialStep();
}

// --- waypoints -------------------------------------------------------------------------------

engine::Vector3 Stage::FirstPosition(WayPointType type) const {
    const auto& points = FindWayPoints(type);
    if (!points.empty() && points.front()) return points.front()->transform().position();
    engine::Log::Error("the stage has no marker of kind " + std::to_string(static_cast<int>(type)) +
                       "; the stage root stands in");
    return _stageObjects ? _stageObjects->transform().position() : engine::Vector3::zero();
}

int Stage::Count(WayPointType type) const { return static_cast<int>(FindWayPoints(type).size()); }

// Spreads cats over the markers of a kind: it collects those with the lowest spawn count, draws
// one at random and raises its count. With counts 2, 1 and 1 the draw is between the last two.
// Without any marker of the kind the first employee marker serves, and nothing is counted. False
// means the cat was not moved.
bool Stage::PlaceAtLeastUsed(engine::GameObject& cat, WayPointType kind) {
    const auto& points = FindWayPoints(kind);
    if (points.empty()) {
        const auto& fallback = FindWayPoints(WayPointType::EmployeeSpawn);
        if (fallback.empty() || !fallback.front()) return false;
        cat.transform().SetPosition(fallback.front()->transform().position());
        return true;
    }
    // A marker that keeps no count reads 0, so markers without counts all tie and the choice among
    // them is purely random.
    auto countOf = [](WayPoint* point) {
        if (auto* chef = dynamic_cast<WayPointCookingChefSpawn*>(point)) return chef->SpawnCount();
        if (auto* waiter = dynamic_cast<WayPointCookingWaiterSpawn*>(point)) return waiter->SpawnCount();
        return 0;
    };
    if (!points.front()) return false;
    std::vector<WayPoint*> candidates{points.front().get()};
    int least = countOf(points.front().get());
    for (size_t i = 1; i < points.size(); ++i) {
        WayPoint* point = points[i].get();
        if (!point) continue;
        const int count = countOf(point);
        if (count == least) {
            candidates.push_back(point);
        } else if (count < least) {
            candidates = {point};
            least = count;
        }
    }
    // The upper bound is exclusive, so the draw is always a valid index; the list holds at least
    // the first marker.
    WayPoint* chosen = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    if (auto* chef = dynamic_cast<WayPointCookingChefSpawn*>(chosen)) chef->SetSpawnCount(chef->SpawnCount() + 1);
    if (auto* waiter = dynamic_cast<WayPointCookingWaiterSpawn*>(chosen)) waiter->SetSpawnCount(waiter->SpawnCount() + 1);
    cat.transform().SetPosition(chosen->transform().position());
    return true;
}

// Moves a cat under the stage root and to the marker for its type; a master without a marker of
// its own uses the employee one. If no place is found the method returns before rotation and scale
// are reset, except for a customer, who then keeps its position but is still reset.
void Stage::SpawnCat(engine::GameObject* cat, CatType type) {
    if (!engine::IsAlive(cat)) return;
    if (_stageObjects) cat->transform().SetParent(&_stageObjects->transform());
    switch (type) {
        case CatType::Master: {
            const auto& masters = FindWayPoints(WayPointType::MasterSpawn);
            const auto& points = masters.empty() ? FindWayPoints(WayPointType::EmployeeSpawn) : masters;
            if (points.empty() || !points.front()) return;
            cat->transform().SetPosition(points.front()->transform().position());
            break;
        }
        case CatType::Chef:
            if (!PlaceAtLeastUsed(*cat, WayPointType::ChefSpawn)) return;
            break;
        case CatType::Waiter:
            if (!PlaceAtLeastUsed(*cat, WayPointType::WaiterSpawn)) return;
            break;
        case CatType::Customer: {
            const auto& enter = FindWayPoints(WayPointType::GuestEnter);
            if (!enter.empty() && enter.front()) cat->transform().SetPosition(enter.front()->transform().position());
            break;
        }
        default:
            return;
    }
    cat->transform().SetLocalRotation(engine::Quaternion::identity());
    cat->transform().SetLocalScale(engine::Vector3::one());
}

// --- frame -----------------------------------------------------------------------------------

void Stage::Update() {
    // One reading of the clock serves the frame: it moves only between frames.
    const engine::DateTime now = engine::Clock::UtcNow();
    // Weather and stage time come before the sounds, which choose by both; the other way round a
    // sound would follow a change one frame late.
    UpdateWeather(now);
    UpdateStageTime(now);
    UpdateAmbSound();
    UpdateWeatherSound();
    UpdateSpawnCoutomer(now);
    UpdateTutorial();
}

void Stage::ApplyWeather() {
    if (StageBackground* background = _stageBackground.get()) {
        GameObjectUtility::SafeSetActive(background->SnowObject(), _currentWeatherType == WeatherType::Snow);
        GameObjectUtility::SafeSetActive(background->RainObject(), _currentWeatherType == WeatherType::Rain);
    }
}

// The caller draws 0 to 9, so the ratios are tenths. With rain 2 and snow 3, draws 0 and 1 give
// rain, 2 to 4 snow and 5 to 9 sun. Rain is tested first, so when the two add up to more than 10
// it is snow that loses out.
WeatherType Stage::DrawWeather(int draw, int rainRatio, int snowRatio) {
    if (draw < rainRatio) return WeatherType::Rain;
    if (draw < rainRatio + snowRatio) return WeatherType::Snow;
    return WeatherType::Sunny;
}

void Stage::UpdateWeather(const engine::DateTime& now) {
    if (!_isLoaded || _weatherChangeTime > now) return;
    const YARQ::ReferenceTable::CRefWeather* row = nullptr;
    // The row is picked by the weather now ending, so the chances of the next weather depend on
    // the current one.
    for (const auto& [id, weather] : References().GetRefWeathers())
        if (weather->Weather() == static_cast<int>(_currentWeatherType)) {
            row = weather.get();
            break;
        }
    if (!row) {
        _currentWeatherType = WeatherType::Sunny;
        return;
    }
    const WeatherType next = DrawWeather(engine::Random::Range(0, 10), row->RainRatio(), row->SnowRatio());
    if (next != _currentWeatherType) {
        // Written in a buffer of its own: a weather change makes no string.
        char line[64];
        const int length = std::snprintf(line, sizeof line, "weather: %s -> %s", WeatherName(_currentWeatherType),
                                         WeatherName(next));
        // snprintf returns a negative number on failure and the full untruncated length when the
        // text does not fit, so the length is clamped to what the buffer really holds.
        engine::Log::Info(std::string_view(line, static_cast<size_t>(std::clamp<int>(length, 0, sizeof line - 1))));
    }
    _currentWeatherType = next;
    ApplyWeather();
    // Counted from this frame rather than from the missed due time, so a long pause leads to one
    // change and not to a burst of them.
    _weatherChangeTime = now.AddSeconds(WeatherChangeSeconds());
}

// Turns elapsed seconds into a value that climbs from 0 to 1 over one half-cycle and falls back
// over the next. With a half of 30 s, second 10 gives 0.33; second 40 is again 10 s into a half,
// but a falling one, and gives 0.67. A full day thus lasts two halves.
void Stage::UpdateStageTime(const engine::DateTime& now) {
    if (!_isLoaded) return;
    const double seconds = (now - _createTime).totalSeconds();
    int half = kTimezoneSec.Get();
    // The half is a divisor below, so a zero or negative setting counts as 30 s.
    if (half <= 0) half = 30;
    const float d = static_cast<float>(_dayCycle.Of(seconds, half) / half);
    // Only a falling fraction (the half-cycle wrapped) turns the direction; a frame in which
    // the clock did not move keeps it.
    if (_blendForTime > d) _isBlendInverse = !_isBlendInverse;
    _blendForTime = d;
    float t = engine::Mathf::Clamp01(d);
    if (_isBlendInverse) t = 1 - t;
    _currentStageTime = t;
    ApplyLighting(t);
}

// Gathers what ApplyLighting touches into plain pointers, so that a frame need not search for it.
// Such pointers hold only until objects are released, which is why the release count is noted with
// them. Clearing the lists keeps the room reserved during the load.
Stage::LitObjects& Stage::FindLit() {
    _lit.known = true;
    _lit.released = engine::ObjectSlots::releasedCount();
    _lit.config = _gameConfig.get();
    _lit.worldLight = _worldLight.get();
    _lit.keyLight = _lit.config ? _lit.config->LightData().targetLight.get() : nullptr;
    StageBackground* background = _lit.background = _stageBackground.get();
    _lit.particles = background ? background->ParticleSystem() : nullptr;
    _lit.pointAnimation = _pointLightAnimation.get();
    _lit.pointLight = background ? background->Light() : nullptr;
    _lit.lamps.clear();
    _lit.campGlass.clear();
    if (!background) return _lit;
    // A lamp whose light is gone still adds a null entry: ApplyLighting pairs this list with the
    // background's lamps by index, and skipping one would give the later lights the wrong
    // intensities.
    for (const LampLight& lamp : background->Lamps()) _lit.lamps.push_back(lamp.light.get());
    // A renderer makes its own material when first asked, so it is asked only where the glass
    // is lit (with the sky data and the background), as each frame did.
    if (_lit.config)
        for (const engine::Ref<engine::Renderer>& glass : _campGlassRenderers)
            if (engine::Renderer* renderer = glass.get()) _lit.campGlass.emplace_back(renderer, renderer->material());
    return _lit;
}

// Applies the stage time to the scene, with t running from 0 in the morning to 1 at night. The
// skybox blend needs nothing else, the ambient and main lights need the game config, and the
// effects after them need the background as well.
void Stage::ApplyLighting(float t) {
    // t, and u below, are fractions already within [0, 1]: the blends take them as they are, the
    // values a clamping blend would give.
    static const engine::Material::Property skyboxBlend = engine::Material::PropertyId(SkyboxBlendProperty);
    static const engine::Material::Property campGlass = engine::Material::PropertyId(CampGlassProperty);
    if (engine::Material* sky = engine::RenderSettings::skybox.get()) sky->SetFloat(skyboxBlend, t);
    LitObjects& lit = Lit();
    const GameConfigManager* config = lit.config;
    if (config) {
        const SkyboxData& sky = config->Skybox();
        engine::RenderSettings::ambientSkyColor =
            engine::Color::LerpUnclamped(sky.ambientStartColor, sky.ambientDestColor, t);
        if (engine::Light* world = lit.worldLight) {
            world->intensity = engine::Mathf::LerpUnclamped(sky.startIntensity, sky.destIntensity, t);
            world->color = engine::Color::LerpUnclamped(sky.startLightColor, sky.destLightColor, t);
        }
        const DirectionalLight& key = config->LightData();
        if (engine::Light* target = lit.keyLight) {
            target->intensity = engine::Mathf::LerpUnclamped(key.startIntensity, key.destIntensity, t);
            // The day is blended in two parts that meet at noon. At t = 0.25, u is 0.5 and the
            // light stands halfway from morning to noon; at t = 0.75, u is again 0.5, now between
            // noon and night. At t = 0.5 the first part ends with u = 1, exactly where the second
            // begins.
            const bool morningHalf = t <= 0.5f;
            const float u = engine::Mathf::Clamp01(morningHalf ? 2 * t : 2 * (t - 0.5f));
            target->transform().SetRotation(morningHalf ? engine::Quaternion::Lerp(key.morning, key.noon, u)
                                                        : engine::Quaternion::Lerp(key.noon, key.night, u));
            target->color = morningHalf ? engine::Color::LerpUnclamped(key.morningColor, key.noonColor, u)
                                        : engine::Color::LerpUnclamped(key.noonColor, key.nightColor, u);
        }
    }
    StageBackground* background = lit.background;
    if (!config || !background) return;
    // Night for the effects starts at the configured threshold, while the sounds change at 0.5, so
    // the two need not coincide.
    const bool night = t > config->StartParticle();
    if (night != _isNight) {
        _isNight = night;
        engine::Log::Info(night ? "stage time: night" : "stage time: day");
    }
    if (engine::ParticleSystem* particles = lit.particles) {
        // Asked of the particle system itself rather than of _isNight, so the effect is started or
        // stopped once and not restarted on every night frame.
        if (night && !particles->isPlaying()) particles->Play();
        else if (!night && particles->isPlaying()) particles->Stop();
    }
    if (engine::Animation* animation = lit.pointAnimation; animation && animation->enabled() != night)
        animation->SetEnabled(night);
    if (engine::Light* point = lit.pointLight) point->intensity = t * _maxPointIntensity;
    const std::vector<LampLight>& lamps = background->Lamps();
    for (size_t i = 0; i < lamps.size() && i < lit.lamps.size(); ++i) {
        engine::Light* light = lit.lamps[i];
        if (!light) continue;
        light->gameObject().SetActive(night);
        light->intensity = engine::Mathf::LerpUnclamped(lamps[i].startIntensity, lamps[i].destIntensity, t);
    }
    for (auto& [renderer, material] : lit.campGlass) {
        if (!material) material = renderer->material();
        // Runs against the lights: the glass value is 1 in the morning and falls to 0 at night.
        if (material) material->SetFloat(campGlass, 1 - t);
    }
}

void Stage::UpdateAmbSound() {
    // Until the main phase is reached the wanted type is not recorded either, so the ambience
    // starts on the first frame in which the phase reports true.
    if (!_isLoaded || !isMainPhase || !isMainPhase()) return;
    const SoundTypes wanted = _currentStageTime >= 0.5f ? SoundTypes::Night : SoundTypes::Morning;
    if (_currentAmbSoundType == wanted) return;
    AudioManager& audio = AudioManager::Instance();
    const size_t index = static_cast<size_t>(wanted);
    audio.PlayAMB(index < audio.m_listGameAudioClip.size() ? audio.m_listGameAudioClip[index] : nullptr, true, 1);
    _currentAmbSoundType = wanted;
}

void Stage::UpdateWeatherSound() {
    if (!_isLoaded) return;
    // Rain comes first at any hour, and the campfire is heard only in the dark half without rain.
    // Max stands for no sound, and recording it like the others means the stop is sent once.
    const SoundTypes wanted = _currentWeatherType == WeatherType::Rain ? SoundTypes::Rain
                              : _currentStageTime >= 0.5f             ? SoundTypes::Campfire
                                                                      : SoundTypes::Max;
    if (_currentWeatherSoundType == wanted) return;
    AudioManager& audio = AudioManager::Instance();
    if (wanted == SoundTypes::Max) {
        audio.StopWeather(1);
    } else {
        const size_t index = static_cast<size_t>(wanted);
        audio.PlayWeather(index < audio.m_listGameAudioClip.size() ? audio.m_listGameAudioClip[index] : nullptr, true, 1);
    }
    _currentWeatherSoundType = wanted;
}

// Requests a customer when the interval since the last one has passed. While start customers are
// reserved the short entry interval applies, and after them the saved one.
void Stage::UpdateSpawnCoutomer(const engine::DateTime& now) {
    if (!_isLoaded || !_actBehaviorManager || !_actBehaviorManager->Playing) return;
    const double interval = _reserveCustomerSpawnCount > 0
                                ? TuningScale::TenThousandthsDouble(kEntryIntervalTimeSec.Get())
                                : static_cast<double>(CustomerSpawnInterval());
    // The due time is worked out only when the interval differs from the one it was made with, and
    // an empty value differs from all. An interval shortened in mid-wait still counts from the
    // last customer, so the next may be due at once.
    if (_customerDueInterval != interval) {
        _customerDueTime = _prevCustomerSpawnTime.AddSeconds(interval);
        _customerDueInterval = interval;
    }
    if (!(_customerDueTime < now)) return;
    engine::Log::Info("customer requested");
    _actBehaviorManager->AddActor(CatType::Customer);
    _prevCustomerSpawnTime = now;
    // Makes the next frame work out a due time from the new spawn time, even though the interval
    // itself may be the same.
    _customerDueInterval.reset();
    _reserveCustomerSpawnCount = std::max(0, _reserveCustomerSpawnCount - 1);
}

void Stage::UpdateTutorial() {
    TutorialManager& tutorial = TutorialManager::Instance();
    // Runs also while a stage is loading, since it does not look at _isLoaded. The step named here
    // is still included; the updates end with the first step beyond it.
    if (tutorial.LoadTutorial() <= static_cast<int>(TutorialManager::eTutorialStep::eChapter2Complete)) tutorial.Update();
}

void Stage::OnApplicationQuit() {
    if (!_isLoaded) return;
    engine::Log::Info(Summary());
    engine::Log::Info("restaurant: " + std::to_string(::ActBehaviorManager::servedCustomers) + " customers served, " +
                      StageTimeline::EarnedText() + ", " + std::to_string(::ActBehaviorManager::turnedAwayCustomers) +
                      " turned away (no seat or waiting place)");
}

// --- coins, prices and upgrade hooks ---------------------------------------------------------

void Stage::IncreaseCoin(const BigDecimal& coin, bool isUpdate) {
    if (!_stageSaveData) return;
    _stageSaveData->SetCoin(CurrentCoin() + coin, true);
    StageScreens::Current().CoinsChanged(CurrentCoin(), coin);
    if (isUpdate) UpdateCoin();
}

// Takes the amount off without comparing it with the balance, so checking that there are enough
// coins is up to the caller. The screens receive the change as a negative number.
void Stage::DecreaseCoin(const BigDecimal& coin) {
    if (!_stageSaveData) return;
    _stageSaveData->SetCoin(CurrentCoin() - coin, true);
    StageScreens::Current().CoinsChanged(CurrentCoin(), BigDecimal() - coin);
    UpdateCoin();
}

// Skips the wide refresh, so a payment does not redraw the panels. The amount is also booked under
// customers in the timeline, which is where EarnedCoins reads its total.
void Stage::EarnPayment(const BigDecimal& paid) {
    IncreaseCoin(paid, false);
    StageTimeline::Earned(StageTimeline::Source::Customers, paid);
}

Stage::BigDecimal Stage::EarnedCoins() const { return StageTimeline::EarnedFrom(StageTimeline::Source::Customers); }

void Stage::UpdateCoin() {
    StageScreens& screens = StageScreens::Current();
    screens.RefreshMain(false);
    screens.RefreshBuildingPanel();
    screens.RefreshRestaurantUpgradeWhenOpen();
    for (auto& [id, group] : _buildingGroups) group->UpdateMenuIcon();
}

// A dish that no group makes gives a default number rather than an error. The loop does not stop
// at a match, so the last group with the dish decides, as in GetCookingTime.
Stage::BigDecimal Stage::GetMenuPrice(int menuID) const {
    BigDecimal price;
    for (const auto& [id, group] : _buildingGroups)
        if (group->ProducibleCookingID() == menuID) price = group->CalcCookingSellPrice();
    return price;
}

// Sums price times dishes per minute times active count. A dish sold for 5 that takes 12 s, with 2
// active, brings 5 * 5 * 2 = 50. The negated comparison skips a zero time, which would divide by
// zero, and also one that is not a number.
Stage::BigDecimal Stage::GetAllMenuPricePreMin() const {
    BigDecimal total;
    for (const auto& [id, group] : _buildingGroups) {
        const float cookingTime = group->CurrentCookingTime();
        if (!(cookingTime > 0)) continue;
        total += group->CalcCookingSellPrice() * BigDecimal(60 / cookingTime) * BigDecimal(group->ActiveCount());
    }
    return total;
}

// Only chefs and waiters are counted in the save, and the count is raised even when there is no
// actor manager to add them yet. Customers leave no trace there.
void Stage::SpawnActor(CatType catType, int count) {
    if (_actBehaviorManager)
        for (int i = 0; i < count; ++i) _actBehaviorManager->AddActor(catType);
    if ((catType == CatType::Chef || catType == CatType::Waiter) && _stageSaveData)
        _stageSaveData->SetServerCount(catType, _stageSaveData->GetServerCount(catType) + count, true);
}

float Stage::GetSpeed(CatType catType) const {
    const float speed = _stageSaveData ? _stageSaveData->GetCatSpeed(catType) : 1.0f;
    // A broken saved factor (not positive, not finite) reads 1; the load warns of it.
    return speed > 0 && std::isfinite(speed) ? speed : 1.0f;
}

float Stage::GetEatTime() {
    return TuningScale::TenThousandths(kCustomerEatingTimeSec.Get());
}

float Stage::GetCookingTime(int menuId) const {
    float seconds = 0;
    for (const auto& [id, group] : _buildingGroups)
        if (group->ProducibleCookingID() == menuId) seconds = group->CurrentCookingTime();
    return seconds;
}

// The table holds millionths, so 500000 reads as 0.5; the fast-eating bonus below uses the same
// scale.
float Stage::GetTiredDebuffRate() const {
    return _refData ? TuningScale::Millionths(_refData->Fatigued_debuff()) : NoTiredDebuffRate;
}

float Stage::GetDirectEatBonusRate() const {
    return TuningScale::Millionths(kCustomerFastEatBonusRate.Get());
}

void Stage::ProcessSpeedUpgrade(CatType catType, float speed) {
    if (!_stageSaveData) return;
    // Saved before the actors are told, so that a speed read through GetSpeed during the update is
    // already the new one.
    _stageSaveData->AddCatSpeed(catType, speed, true);
    if (_actBehaviorManager) _actBehaviorManager->UpdateSpeed(catType);
}

void Stage::AddTotalCookingSellPriceMultiple(float addMultiple) {
    if (!_stageSaveData) return;
    _stageSaveData->SetTotalCookingSellPriceMultiple(CurrentTotalCookingSellPriceMultiple() * addMultiple, true);
}

// The decrease is a share of the table's base interval, not of the current one, so equal upgrades
// take off equal steps: from a base of 20 s, two upgrades of 0.1 give 18 s and then 16 s. The new
// customers are also reserved, so they arrive at the entry interval.
void Stage::ProcessCustomerSapwnUpgrade(float decreaseIntervalTime, int spawnCount) {
    if (!_stageSaveData || !_refData) return;
    _reserveCustomerSpawnCount = spawnCount;
    const int oldCount = StartCustomerCount();
    if (spawnCount != 0) _stageSaveData->SetStartCustomerCount(oldCount + spawnCount, false);
    const float base = TuningScale::TenThousandths(_refData->GuestIntervalTimeSec());
    const float interval = std::max(1.0f, CustomerSpawnInterval() - base * decreaseIntervalTime);
    // Has to be compared before the new interval is stored, because CustomerSpawnInterval() reads
    // the save data and would then always match.
    const bool changed = interval != CustomerSpawnInterval() || StartCustomerCount() != oldCount;
    _stageSaveData->SetCustomerSpawnInterval(interval, false);
    // A raised start count is written too, also when the interval stays at its 1 s floor.
    if (changed) _stageSaveData->Write();
}

void Stage::ProcessUpgrade() {
    for (const engine::Ref<Building>& building : _nonGroupedBuildings)
        if (building) building->ProcessStageUpgrade();
}

void Stage::ScanAstarPath() {
    if (pathfinding::PathGrid* grid = _astarPath.get()) grid->Scan();
}
