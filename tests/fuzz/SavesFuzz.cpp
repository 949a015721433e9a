// Save files: the JSON reader that keeps decimal texts, then the member-by-member apply of
// both save objects and the write back.
#include <string>

#include "refdata/AccountSaveData.h"
#include "refdata/SaveJson.h"
#include "refdata/StageSaveData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    SaveJson::Json json;
    try {
        json = SaveJson::Parse(fuzz::Text(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    std::string error;
    StageSaveData stage("Fuzz");
    SaveJson::ApplyObject(json, stage, error);
    (void)SaveJson::WriteObject(stage);
    (void)stage._coin.ToUnitString();
    AccountSaveData account("Fuzz");
    SaveJson::ApplyObject(json, account, error);
    (void)SaveJson::WriteObject(account);
    return 0;
}
