#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/FieldsFwd.h"
#include "refdata/OrderedDictionary.h"
#include "refdata/SaveData.h"

// The account's save: its gems and the levels of its collection items.
class AccountSaveData : public SaveData {
public:
    explicit AccountSaveData(std::string_view prefix) : SaveData(prefix, "AccountSaveData") {}

    std::int64_t _cash = 0;
    OrderedDictionary<int, int> _collectionLevels;

    template <class Self = AccountSaveData>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("_cash", &Self::_cash),
                                 engine::F("_collectionLevels", &Self::_collectionLevels));
    }

    // Nothing when value equals the gems; else stores it and, when isSave, writes the file.
    void SetCash(std::int64_t value, bool isSave);
    // Sets the level of id and always writes the file.
    void SetCollection(int id, int level);
    // The level of id, 0 when it has none.
    int GetCollection(int id) const;

protected:
    void WriteJson(std::string& text) const override;
    bool ApplyJson(const engine::Json& json, std::string& error) override;
};
