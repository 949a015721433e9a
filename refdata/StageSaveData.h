#pragma once
#include <string>

#include "core/numbers/BigDecimal.h"
#include "platform/engine/FieldsFwd.h"
#include "refdata/BuildingState.h"
#include "refdata/CatType.h"
#include "refdata/OrderedDictionary.h"
#include "refdata/SaveData.h"

// The save of one stage in one round: coins, dish levels, costs, prices and multiples,
// building states, bought restaurant upgrades and staff. Setters with isSave true write the
// whole file at once.
class StageSaveData : public SaveData {
public:
    using BigDecimal = ProjectQZR::Shared::BigDecimal;

    explicit StageSaveData(std::string_view prefix) : SaveData(prefix, "StageSaveData") {}

    // With deferred writes on, a setter asked to save only marks the save; Flush() then writes
    // it once (nothing when unmarked). The running stage defers and flushes at the end of a
    // frame, so several changes in one frame give one write.
    void SetDeferredWrites(bool defer) { _deferWrites = defer; }
    bool IsDirty() const { return _dirty; }
    void Flush();
    // Writes now, or marks the save when writes are deferred.
    void Write();

    BigDecimal _coin;
    float _totalCookingTimeMultiple = 0;
    float _totalCookingSellPriceMultiple = 0;
    int _startCustomerCount = 0;
    float _customerSpawnInterval = 0;
    OrderedDictionary<CatType, int> _serverCounts;
    OrderedDictionary<CatType, int> _activeServerCounts;
    OrderedDictionary<CatType, float> _catSpeeds;
    OrderedDictionary<int, int> _groupLevels;
    OrderedDictionary<int, BigDecimal> _groupLevelUpCosts;
    OrderedDictionary<int, BigDecimal> _groupCookingSellPrices;
    OrderedDictionary<int, float> _groupCookingSellPriceMultiples;
    OrderedDictionary<int, float> _groupCookingTimeMultiples;
    OrderedDictionary<int, BuildingState> _buildingStates;
    OrderedDictionary<int, bool> _stageUpgrades;

    template <class S = StageSaveData>
    static constexpr auto Fields() {
        return engine::FieldList(
            engine::F("_coin", &S::_coin), engine::F("_totalCookingTimeMultiple", &S::_totalCookingTimeMultiple),
            engine::F("_totalCookingSellPriceMultiple", &S::_totalCookingSellPriceMultiple),
            engine::F("_startCustomerCount", &S::_startCustomerCount),
            engine::F("_customerSpawnInterval", &S::_customerSpawnInterval), engine::F("_serverCounts", &S::_serverCounts),
            engine::F("_activeServerCounts", &S::_activeServerCounts), engine::F("_catSpeeds", &S::_catSpeeds),
            engine::F("_groupLevels", &S::_groupLevels), engine::F("_groupLevelUpCosts", &S::_groupLevelUpCosts),
            engine::F("_groupCookingSellPrices", &S::_groupCookingSellPrices),
            engine::F("_groupCookingSellPriceMultiples", &S::_groupCookingSellPriceMultiples),
            engine::F("_groupCookingTimeMultiples", &S::_groupCookingTimeMultiples),
            engine::F("_buildingStates", &S::_buildingStates), engine::F("_stageUpgrades", &S::_stageUpgrades));
    }

    // Nothing when coin equals the stored coins (compared before rounding); else the coins
    // become coin rounded up to a whole number and, when isSave, the file is written.
    void SetCoin(const BigDecimal& coin, bool isSave);
    // Nothing when the value equals the field; else stores it and, when isSave, writes.
    void SetTotalCookingTimeMultiple(float value, bool isSave);
    void SetTotalCookingSellPriceMultiple(float value, bool isSave);
    void SetStartCustomerCount(int value, bool isSave);
    void SetCustomerSpawnInterval(float value, bool isSave);

    // Set the entry of id (added when absent) and, when isSave, write, changed or not.
    void SetGroupLevel(int id, int value, bool isSave);
    void SetGroupLevelUpCost(int id, const BigDecimal& value, bool isSave);
    void SetGroupCookingSellPrice(int id, const BigDecimal& value, bool isSave);
    void SetGroupCookingSellPriceMultiple(int id, float value, bool isSave);
    void SetGroupCookingTimeMultiple(int id, float value, bool isSave);
    void SetBuilingState(int id, BuildingState value, bool isSave);
    void SetStageUpgrade(int id, bool value, bool isSave);

    // The entry of id, which the stage fills at load. An id that has none gives 0, zero coins,
    // a multiple of 1, Deactivate or false.
    int GetGroupLevel(int id) const;
    BigDecimal GetGroupLevelUpCost(int id) const;
    BigDecimal GetGroupCookingSellPrice(int id) const;
    float GetGroupCookingSellPriceMultiple(int id) const;
    float GetGroupCookingTimeMultiple(int id) const;
    BuildingState GetBuilingState(int id) const;
    bool GetStageUpgrade(int id) const;

    void SetServerCount(CatType type, int value, bool isSave);
    void SetActiveServerCount(CatType type, int value, bool isSave);
    int GetServerCount(CatType type) const;        // 0 when absent
    int GetActiveServerCount(CatType type) const;  // 0 when absent
    float GetCatSpeed(CatType type) const;         // 1 when absent
    // Multiplies the speed of type by value (single precision), or sets it when absent.
    void AddCatSpeed(CatType type, float value, bool isSave);

protected:
    void WriteJson(std::string& text) const override;
    bool ApplyJson(const engine::Json& json, std::string& error) override;

private:
    bool _deferWrites = false;
    bool _dirty = false;

    template <class Value>
    void SetField(Value& field, const Value& value, bool isSave);
    template <class Key, class Value>
    void SetEntry(OrderedDictionary<Key, Value>& map, const Key& key, const Value& value, bool isSave);
};
