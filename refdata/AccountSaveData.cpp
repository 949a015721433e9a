/*
 * Holds the account's values in memory and passes them to the save layer. The setters change the
 * value first and call Save afterwards, so that what is written includes the change; SaveJson
 * converts the whole object both ways.
 */
#include "refdata/AccountSaveData.h"

#include "refdata/SaveJson.h"

void AccountSaveData::SetCash(std::int64_t value, bool isSave) {
    if (value == _cash) return;
    _cash = value;
    if (isSave) Save();
}

void AccountSaveData::SetCollection(int id, int level) {
    _collectionLevels.Set(id, level);
    Save();
}

int AccountSaveData::GetCollection(int id) const {
    const int* level = _collectionLevels.Find(id);
    return level ? *level : 0;
}

void AccountSaveData::WriteJson(std::string& text) const { SaveJson::WriteObject(*this, text); }

bool AccountSaveData::ApplyJson(const engine::Json& json, std::string& error) {
    return SaveJson::ApplyObject(json, *this, error);
}
