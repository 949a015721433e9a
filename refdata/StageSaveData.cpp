/*
 * Holds one stage's progress in memory and decides when it reaches the disk. Setters change a
 * field or a map entry and, when asked to save, go through Write, which either saves at once or
 * leaves a mark for Flush. Save calls back into WriteJson for the text, and Load hands the parsed
 * file to ApplyJson. Since the whole object is written each time, a change made with isSave false
 * still reaches the file with the next write.
 */
#include "refdata/StageSaveData.h"

#include "refdata/SaveJson.h"

namespace {

// Gives a copy and adds no entry for an absent key, so reading never changes what is saved. Value
// is deduced from the map and from the default alike, so the default needs the map's exact type:
// 1.0f for a float map, not 1.0.
template <class Key, class Value>
Value EntryOr(const OrderedDictionary<Key, Value>& map, const Key& key, Value absent) {
    const Value* found = map.Find(key);
    return found ? *found : absent;
}

}  // namespace

template <class Value>
void StageSaveData::SetField(Value& field, const Value& value, bool isSave) {
    if (field == value) return;
    field = value;
    if (isSave) Write();
}

// Unlike SetField there is no comparison, so setting an equal value with isSave still asks for a
// write.
template <class Key, class Value>
void StageSaveData::SetEntry(OrderedDictionary<Key, Value>& map, const Key& key, const Value& value, bool isSave) {
    map.Set(key, value);
    if (isSave) Write();
}

void StageSaveData::Write() {
    if (_deferWrites) {
        _dirty = true;
        return;
    }
    Save();
}

void StageSaveData::Flush() {
    if (!_dirty) return;
    // Save only logs a failed write, so after one the mark is already gone and the next Flush
    // writes only if a setter has marked the save again.
    _dirty = false;
    Save();
}

void StageSaveData::SetCoin(const BigDecimal& coin, bool isSave) {
    if (coin == _coin) return;
    // Ceiling changes the number in place, so it works on a copy. With 12 stored, a coin of 11.5
    // passes the comparison, is rounded up to 12 and still asks for a write.
    BigDecimal rounded = coin;
    rounded.Ceiling();
    _coin = rounded;
    if (isSave) Write();
}

void StageSaveData::SetTotalCookingTimeMultiple(float value, bool isSave) { SetField(_totalCookingTimeMultiple, value, isSave); }
void StageSaveData::SetTotalCookingSellPriceMultiple(float value, bool isSave) {
    SetField(_totalCookingSellPriceMultiple, value, isSave);
}
void StageSaveData::SetStartCustomerCount(int value, bool isSave) { SetField(_startCustomerCount, value, isSave); }
void StageSaveData::SetCustomerSpawnInterval(float value, bool isSave) { SetField(_customerSpawnInterval, value, isSave); }

void StageSaveData::SetGroupLevel(int id, int value, bool isSave) { SetEntry(_groupLevels, id, value, isSave); }
void StageSaveData::SetGroupLevelUpCost(int id, const BigDecimal& value, bool isSave) {
    SetEntry(_groupLevelUpCosts, id, value, isSave);
}
void StageSaveData::SetGroupCookingSellPrice(int id, const BigDecimal& value, bool isSave) {
    SetEntry(_groupCookingSellPrices, id, value, isSave);
}
void StageSaveData::SetGroupCookingSellPriceMultiple(int id, float value, bool isSave) {
    SetEntry(_groupCookingSellPriceMultiples, id, value, isSave);
}
void StageSaveData::SetGroupCookingTimeMultiple(int id, float value, bool isSave) {
    SetEntry(_groupCookingTimeMultiples, id, value, isSave);
}
void StageSaveData::SetBuilingState(int id, BuildingState value, bool isSave) { SetEntry(_buildingStates, id, value, isSave); }
void StageSaveData::SetStageUpgrade(int id, bool value, bool isSave) { SetEntry(_stageUpgrades, id, value, isSave); }

int StageSaveData::GetGroupLevel(int id) const { return EntryOr(_groupLevels, id, 0); }
StageSaveData::BigDecimal StageSaveData::GetGroupLevelUpCost(int id) const { return EntryOr(_groupLevelUpCosts, id, BigDecimal()); }
StageSaveData::BigDecimal StageSaveData::GetGroupCookingSellPrice(int id) const {
    return EntryOr(_groupCookingSellPrices, id, BigDecimal());
}
float StageSaveData::GetGroupCookingSellPriceMultiple(int id) const { return EntryOr(_groupCookingSellPriceMultiples, id, 1.0f); }
float StageSaveData::GetGroupCookingTimeMultiple(int id) const { return EntryOr(_groupCookingTimeMultiples, id, 1.0f); }
BuildingState StageSaveData::GetBuilingState(int id) const { return EntryOr(_buildingStates, id, BuildingState::Deactivate); }
bool StageSaveData::GetStageUpgrade(int id) const { return EntryOr(_stageUpgrades, id, false); }

void StageSaveData::SetServerCount(CatType type, int value, bool isSave) { SetEntry(_serverCounts, type, value, isSave); }
void StageSaveData::SetActiveServerCount(CatType type, int value, bool isSave) {
    SetEntry(_activeServerCounts, type, value, isSave);
}
int StageSaveData::GetServerCount(CatType type) const { return EntryOr(_serverCounts, type, 0); }
int StageSaveData::GetActiveServerCount(CatType type) const { return EntryOr(_activeServerCounts, type, 0); }
float StageSaveData::GetCatSpeed(CatType type) const { return EntryOr(_catSpeeds, type, 1.0f); }

void StageSaveData::AddCatSpeed(CatType type, float value, bool isSave) {
    const float* speed = _catSpeeds.Find(type);
    // A stored 1.5 with value 2 becomes 3. An absent type takes value itself, which matches
    // multiplying the 1 that GetCatSpeed reports for it.
    SetEntry(_catSpeeds, type, speed ? *speed * value : value, isSave);
}

// Member names and their order come from Fields(), so a field missing from that list is not saved.
void StageSaveData::WriteJson(std::string& text) const { SaveJson::WriteObject(*this, text); }

// Fields are filled directly and not through the setters, so loading neither rounds the coins nor
// marks a save.
bool StageSaveData::ApplyJson(const engine::Json& json, std::string& error) {
    return SaveJson::ApplyObject(json, *this, error);
}
