#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/numbers/BigDecimal.h"
#include "core/numbers/RunningRemainder.h"
#include "core/helpers/CommonDefine.h"
#include "core/singletons/MonoSingleton.h"
#include "platform/engine/Animation.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TemplateRequest.h"
#include "platform/pathfinding/PathGrid.h"
#include "refdata/CatType.h"
#include "refdata/OrderedDictionary.h"
#include "refdata/StageSaveData.h"
#include "refdata/records/CRefBuildingGroup.h"
#include "refdata/records/CRefStage.h"
#include "simulation/AdIncomeBoost.h"
#include "simulation/StageBackground.h"
#include "simulation/StageReward.h"
#include "simulation/WayPointType.h"
#include "simulation/WeatherType.h"

class ActBehaviorManager;
class Building;
class BuildingGroup;
class CookingStageManger;
class GameConfigManager;
class StageUpgradeManager;
class WayPoint;

// The one running restaurant. It loads a stage from its three templates, its tables and its
// save, owns what the stage is made of (buildings, groups, markers, upgrades, actors) and runs
// the world around it every frame: weather, day and night, ambience, customer arrivals and the
// tutorial tick. Every coin earned or spent goes through it. See docs/stage.md.
class Stage : public MonoSingleton<Stage> {
public:
    using BigDecimal = ProjectQZR::Shared::BigDecimal;
    using CRefStage = YARQ::ReferenceTable::CRefStage;
    using SoundTypes = CommonDefine::SoundTypes;
    using LoadedCallback = std::function<void(bool)>;

    // Steps before the actors, so they see this frame's weather, time and arrivals.
    static constexpr int UpdateOrder = -100;
    static constexpr const char* WorldLightName = "Directional Light";
    static constexpr const char* StageObjectsName = "StageObjects";
    static constexpr const char* SkyboxBlendProperty = "_Blend";
    static constexpr const char* CampGlassProperty = "Vector1_85c90797f50f41d996646b58030312ea";

    // Whether the current phase is Main; the game flow installs it (ambience plays only then).
    static inline std::function<bool()> isMainPhase;

    Stage();
    ~Stage() override;

    // --- loading (docs/stage.md) ---
    // Loads the stage of that ID: the previous stage is torn down, the save prepared and the
    // loading routine started; loadedCallback(true) once the stage and its actors are ready.
    // An ID without a stage row is refused before anything is torn down: an error, false to the
    // callback, the running stage kept. A load already running is stopped first.
    void LoadStage(int stageID, LoadedCallback loadedCallback);
    void MakeReward(const CRefStage& stageData);
    bool IsLastStage(int& stageIndex) const;
    bool IsLoaded() const { return _isLoaded; }
    // "stage 1001 round 0: coins 100, 2 groups, ..." (empty before a load).
    std::string Summary() const;

    std::vector<int> StageIndexes;

    const CRefStage* RefStageData() const { return _refData; }
    const std::vector<engine::Ref<Building>>& Buildings() const { return _buildings; }
    const OrderedDictionary<int, std::unique_ptr<BuildingGroup>>& BuildingGroups() const { return _buildingGroups; }
    const std::vector<engine::Ref<Building>>& NonGroupedBuildings() const { return _nonGroupedBuildings; }
    ::StageSaveData* StageSaveData() const { return _stageSaveData.get(); }
    BigDecimal CurrentCoin() const;
    float CurrentTotalCookingTimeMultiple() const;
    float CurrentTotalCookingSellPriceMultiple() const;
    int StartCustomerCount() const;
    float CustomerSpawnInterval() const;
    ::StageUpgradeManager* StageUpgradeManager() const { return _stageUpgradeManager.get(); }
    ::ActBehaviorManager* ActBehaviorManager() const { return _actBehaviorManager.get(); }
    ::CookingStageManger* CookingStageManger() const { return _cookingStageManger.get(); }
    engine::Transform* StageObjectParent() const;
    // Seconds a customer waits before it is bored: the stage row's, read at the load (5 before).
    float GetBoaringTime() const { return _boredomSeconds; }
    // The same for `stage`, or the time before any load when there is no stage.
    static float BoredomSeconds(const Stage* stage) {
        return stage ? stage->GetBoaringTime() : kBoredomSecondsBeforeLoad;
    }
    const std::vector<::StageReward>& StageReward() const { return _stageRewards; }
    pathfinding::PathGrid* AstarPath() const { return _astarPath.get(); }
    StageBackground* Background() const { return _stageBackground.get(); }

    int GetBuildingCurrentsLevel() const;
    int GetBuildingMaxLevel() const;
    int GetDefaultMenu() const;
    int GetActiveMenuCount() const;
    void ChangeTutorialStep();

    // --- waypoints ---
    // The stage's markers of that kind in hierarchy order (an empty list when it has none).
    const std::vector<engine::Ref<WayPoint>>& FindWayPoints(WayPointType type) const {
        if (const auto kind = static_cast<size_t>(type); kind < _wayPoints.size()) return _wayPoints[kind];
        static const std::vector<engine::Ref<WayPoint>> none;
        return none;
    }
    // Every kind's markers, indexed by the kind's value (the lists stay in place as the stage loads).
    const std::array<std::vector<engine::Ref<WayPoint>>, WayPointTypeCount>& WayPoints() const { return _wayPoints; }
    void SpawnCat(engine::GameObject* cat, CatType type);
    // World position of the first marker of the kind; with none, an error and the stage root.
    engine::Vector3 GetCookPos() const { return FirstPosition(WayPointType::Cooking); }
    engine::Vector3 GetCookWaitPos() const { return FirstPosition(WayPointType::CookingWait); }
    engine::Vector3 GetWayPos() const { return FirstPosition(WayPointType::GuestMove); }
    engine::Vector3 GetEnterPos() const { return FirstPosition(WayPointType::GuestEnter); }
    engine::Vector3 GetWaitPos() const { return FirstPosition(WayPointType::OrderWait); }
    engine::Vector3 GetTablePos() const { return FirstPosition(WayPointType::Order); }
    engine::Vector3 GetOutPos() const { return FirstPosition(WayPointType::GuestExit); }
    engine::Vector3 GetCustomerPos() const { return FirstPosition(WayPointType::Ordered); }
    int GetCookCount() const { return Count(WayPointType::Cooking); }
    int GetCookWaitCount() const { return Count(WayPointType::CookingWait); }
    int GetWaitPosCount() const { return Count(WayPointType::OrderWait); }
    int GetTablePosCount() const { return Count(WayPointType::Order); }

    // --- frame (docs/stage.md) ---
    void ApplyWeather();
    // The weather a draw (0..9) gives under a weather row's chances in tenths.
    static WeatherType DrawWeather(int draw, int rainRatio, int snowRatio);
    WeatherType CurrentWeather() const { return _currentWeatherType; }
    float CurrentStageTime() const { return _currentStageTime; }
    bool IsNight() const { return _isNight; }
    int ReserveCustomerSpawnCount() const { return _reserveCustomerSpawnCount; }
    std::optional<SoundTypes> CurrentAmbSound() const { return _currentAmbSoundType; }
    std::optional<SoundTypes> CurrentWeatherSound() const { return _currentWeatherSoundType; }

    // --- coins, prices and upgrade hooks ---
    // A customer's payment: the coins added (without refreshing the displays: the coin flies
    // first) and counted in the earnings.
    void EarnPayment(const BigDecimal& paid);
    // Every customer payment of the run, each rounded up as the balance takes it.
    BigDecimal EarnedCoins() const;
    // The advertisement income boost; it outlives stage loads.
    ::AdIncomeBoost& AdIncomeBoost() { return _adIncomeBoost; }
    void IncreaseCoin(const BigDecimal& coin, bool isUpdate);
    void DecreaseCoin(const BigDecimal& coin);
    void UpdateCoin();
    BigDecimal GetMenuPrice(int menuID) const;
    BigDecimal GetAllMenuPricePreMin() const;
    void SpawnActor(CatType catType, int count);
    float GetSpeed(CatType catType) const;
    // --- timings of orders ---
    // Seconds a customer eats one dish ("CustomerEatingTimeSec" / 10000, 0 when missing).
    static float GetEatTime();
    // Cooking seconds of the group that produces the dish (the last such group); 0 when none.
    float GetCookingTime(int menuId) const;
    // The factor by which a tired cat's order and cooking times grow: the row's, else
    // NoTiredDebuffRate (a tired cat is then never faster than a rested one). The one rule for
    // cooking (Order) and order taking (ActServer::StaminaData).
    static constexpr float NoTiredDebuffRate = 1.0f;
    float GetTiredDebuffRate() const;
    // The price factor of a dish eaten at once ("CustomerFastEatBonusRate" / 1000000).
    float GetDirectEatBonusRate() const;
    void ProcessSpeedUpgrade(CatType catType, float speed);
    void AddTotalCookingSellPriceMultiple(float addMultiple);
    void ProcessCustomerSapwnUpgrade(float decreaseIntervalTime, int spawnCount);
    void ProcessUpgrade();
    void ScanAstarPath();

    void Update() override;
    void OnApplicationQuit() override;

protected:
    void OnAwake() override;

private:
    engine::Routine StageLoaded();
    engine::GameObject* InstantiateStageObject(const std::shared_ptr<engine::TemplateRequest>& request);
    void IndexWayPoints(std::map<int, std::vector<WayPoint*>>& byBuilding);
    void IndexBuildings(const std::map<int, std::vector<WayPoint*>>& byBuilding);
    bool GroupIsComplete(const BuildingGroup& group, const YARQ::ReferenceTable::CRefBuildingGroup& row) const;
    void RepairSave(const std::map<int, BuildingState>& firstStates);
    // "stage change: 1001 round 0 (played 9 min 24 s, levels 25/70, coins 1.2a) -> 1002 round 0".
    void LogStageChange(int nextStageID, int nextRound) const;
    engine::Vector3 FirstPosition(WayPointType type) const;
    int Count(WayPointType type) const;
    // The least used spawn marker of the kind (ties at random), else the first EmployeeSpawn;
    // false when there is neither.
    bool PlaceAtLeastUsed(engine::GameObject& cat, WayPointType kind);

    void UpdateWeather(const engine::DateTime& now);
    void UpdateStageTime(const engine::DateTime& now);
    void UpdateAmbSound();
    void UpdateWeatherSound();
    void UpdateSpawnCoutomer(const engine::DateTime& now);
    void UpdateTutorial();
    // t: the day fraction, within [0, 1].
    void ApplyLighting(float t);
    // What the day's light reaches, read through the handles once and kept while no object was
    // released (until then a handle reads what it read before); the stage forgets it whenever it
    // sets one of its own handles to them (a load).
    struct LitObjects {
        bool known = false;
        std::uint64_t released = 0;
        GameConfigManager* config = nullptr;
        engine::Light* worldLight = nullptr;
        engine::Light* keyLight = nullptr;
        StageBackground* background = nullptr;
        engine::ParticleSystem* particles = nullptr;
        engine::Animation* pointAnimation = nullptr;
        engine::Light* pointLight = nullptr;
        // One per lamp of the background (nullptr: none).
        std::vector<engine::Light*> lamps;
        // The glass renderers alive and their own materials (nullptr while a renderer has none).
        std::vector<std::pair<engine::Renderer*, engine::Material*>> campGlass;
    };
    LitObjects& Lit() {
        return _lit.known && _lit.released == engine::ObjectSlots::releasedCount() ? _lit : FindLit();
    }
    LitObjects& FindLit();

    float _blendForTime = 0;
    RunningRemainder _dayCycle;
    bool _isBlendInverse = false;
    engine::Ref<engine::Light> _worldLight;
    std::unique_ptr<::StageSaveData> _stageSaveData;
    engine::Ref<engine::GameObject> _stageObjects;
    const CRefStage* _refData = nullptr;
    static constexpr float kBoredomSecondsBeforeLoad = 5.0f;
    float _boredomSeconds = kBoredomSecondsBeforeLoad;
    engine::Ref<engine::GameObject> _stagePrefab;
    engine::Ref<engine::GameObject> _backgroundPrefab;
    engine::Ref<engine::GameObject> _buildingPrefab;
    engine::Ref<pathfinding::PathGrid> _astarPath;
    engine::Ref<StageBackground> _stageBackground;
    engine::Ref<engine::Animation> _pointLightAnimation;
    // The renderers of the campfire glass's children, whose glow follows the night.
    std::vector<engine::Ref<engine::Renderer>> _campGlassRenderers;
    float _maxPointIntensity = 0;
    LitObjects _lit;
    // The markers of each kind, indexed by the kind's value.
    std::array<std::vector<engine::Ref<WayPoint>>, WayPointTypeCount> _wayPoints;
    std::vector<engine::Ref<Building>> _buildings;
    OrderedDictionary<int, std::unique_ptr<BuildingGroup>> _buildingGroups;
    std::vector<engine::Ref<Building>> _nonGroupedBuildings;
    std::vector<::StageReward> _stageRewards;
    ::AdIncomeBoost _adIncomeBoost;
    std::unique_ptr<::StageUpgradeManager> _stageUpgradeManager;
    std::unique_ptr<::ActBehaviorManager> _actBehaviorManager;
    std::unique_ptr<::CookingStageManger> _cookingStageManger;
    LoadedCallback _loadedCallback;
    bool _isLoaded = false;
    engine::DateTime _createTime;
    // The round the stage was loaded in, and the game time (the timeline's) when it was.
    int _round = 0;
    double _loadedAtGameSeconds = 0;
    int _reserveCustomerSpawnCount = 0;
    engine::DateTime _prevCustomerSpawnTime;
    // When the next customer is due, and the interval it was worked out with: worked out again
    // only for another interval or after an arrival (which forgets the interval).
    engine::DateTime _customerDueTime;
    std::optional<double> _customerDueInterval;
    engine::DateTime _weatherChangeTime;
    WeatherType _currentWeatherType = WeatherType::Sunny;
    // Nothing chosen yet (after a load), so the first wanted sound always starts or stops.
    std::optional<SoundTypes> _currentAmbSoundType;
    std::optional<SoundTypes> _currentWeatherSoundType;
    float _currentStageTime = 0;

    engine::Ref<GameConfigManager> _gameConfig;
    bool _isNight = false;
    engine::Coroutine _loadingRoutine;
    std::shared_ptr<engine::TemplateRequest> _request;
};
