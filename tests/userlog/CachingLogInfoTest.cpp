/*
 * Pins the text form of cached log records, so that lines already on disk can still be read. For
 * six kinds of record it goes both ways: From turns a record into its cached object and then into
 * a line, while FromLine and ConvertUserLog turn a line back into a record. Json and Line build
 * the expected text without using the cached classes themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "online/userlog/CachingLogInfo_Ads.h"
#include "online/userlog/CachingLogInfo_Collection.h"
#include "online/userlog/CachingLogInfo_Funnel.h"
#include "online/userlog/CachingLogInfo_Login.h"
#include "online/userlog/CachingLogInfo_RestUpgrade.h"
#include "online/userlog/CachingLogInfo_TenMinRetention.h"
#include "online/webengine/Base64.h"

using namespace UserLog::WebAPI;

namespace {

// Fixed and in UTC, so the expected text does not depend on the clock or time zone of the machine.
const engine::DateTime kTime(2024, 3, 4, engine::DateTimeKind::Utc);

// A cache line is the Base64 form of the JSON's bytes.
std::string Line(const std::string& json) {
    return YARQ::WebEngine::NetworkCommon::Base64::Encode(
        std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
}

// The JSON of a cache line as the cache has always written it: the kind, the time, the values.
std::string Json(int kind, const std::string& values) {
    return "{\"Kind\":" + std::to_string(kind) + ",\"LoggingTime\":\"" + kTime.ToRoundTripString() + "\"," + values + "}";
}

}  // namespace

// Each kind of record has its cached class; a line keeps its form, so a cache written before
// still replays, and a record rebuilt from it carries the values of now.
TEST(CachingLogInfo, EachKindKeepsItsValuesInTheLineFormOfTheCache) {
    CLogin login(9, kTime, EOSType::Google);
    login.ClientVersion = "1.01.01.000001.12.7.0";
    login.LastSessionLengthSec = 90;
    CTenMinRetention retention(9, kTime, EOSType::Google);
    retention.PlayMinute = 4;
    CFunnel funnel(9, kTime, EOSType::Google);
    funnel.FunnelStep = 12;
    CAds ads(9, kTime, EOSType::Google);
    ads.ADSType = EAdsType::CoinNowReward;
    ads.ADSResultType = EAdsResultType::Failure_UserCancel;
    // Its skill list stays unset, which the line has to show as null.
    CRestUpgrade upgrade(9, kTime, EOSType::Google);
    upgrade.StageID = 2;
    CCollection collection(9, kTime, EOSType::Google);
    collection.StageID = 3;
    collection.SetCollectionInfos({{5, 1}, {6, 2}});
    struct Case {
        // Refers to the records above, which outlive the table.
        const CUserLog& record;
        std::string json;
        std::string rebuilt;  // a part of the rebuilt record's JSON
    };
    // The records' ID 9 is not in the lines; rebuilt ones carry the 42 given to ConvertUserLog,
    // and the login also takes its language and device from there. Enums are stored as numbers,
    // such as 3 for CoinNowReward, so renumbering one would change what old lines mean.
    const Case cases[] = {
        {login, Json(1, "\"ClientVersion\":\"1.01.01.000001.12.7.0\",\"LastSessionLengthSec\":90"),
         "\"ClientVersion\":\"1.01.01.000001.12.7.0\",\"Language\":\"Korean\",\"Device\":\"dev\",\"LastSessionLengthSec\":90,"
         "\"PID\":42,"},
        {retention, Json(2, "\"PlayMinute\":4"), "{\"PlayMinute\":4,\"PID\":42,"},
        {funnel, Json(3, "\"FunnelStep\":12"), "{\"FunnelStep\":12,\"PID\":42,"},
        {ads, Json(4, "\"ADSType\":3,\"ADSResultType\":3"), "{\"ADSType\":3,\"ADSResultType\":3,\"PID\":42,"},
        {upgrade, Json(5, "\"StageID\":2,\"RestUpgradeSkillIDs\":null"), "{\"StageID\":2,\"RestUpgradeSkillIDs\":null,"},
        {collection, Json(6, "\"StageID\":3,\"CollectionInfos\":[{\"Key\":5,\"Value\":1},{\"Key\":6,\"Value\":2}]"),
         "{\"StageID\":3,\"CollectionInfos\":[{\"Key\":5,\"Value\":1},{\"Key\":6,\"Value\":2}],\"PID\":42,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const std::unique_ptr<CachingLogInfo> cached = CachingLogInfo::From(c.record);
        ASSERT_TRUE(cached);
        EXPECT_EQ(cached->Kind(), c.record.UserLogType);
        EXPECT_EQ(cached->_loggingTime, kTime);
        EXPECT_EQ(cached->GetObjectData(), c.json);
        EXPECT_EQ(cached->ToLine(), Line(c.json));

        // Reads the expected line, not the result of ToLine: a change made to writer and reader
        // alike would survive a round trip but fails here.
        const std::unique_ptr<CachingLogInfo> read = CachingLogInfo::FromLine(Line(c.json));
        EXPECT_EQ(read->Kind(), c.record.UserLogType);
        const std::unique_ptr<CUserLog> rebuilt = read->ConvertUserLog({42, "Korean", "dev"});
        EXPECT_EQ(rebuilt->UserLogType, c.record.UserLogType);
        EXPECT_EQ(rebuilt->LoggingTime, kTime);
        // The platform is not in the line, yet Google has to come back.
        EXPECT_EQ(rebuilt->OSType, EOSType::Google);
        EXPECT_NE(rebuilt->ToJson().find(c.rebuilt), std::string::npos) << rebuilt->ToJson();
    }
    // Index 3 is the ads row, so reordering the table would make the cast below fail.
    const std::unique_ptr<CachingLogInfo> adsRead = CachingLogInfo::FromLine(Line(cases[3].json));
    const auto* typed = dynamic_cast<const CachingLogInfo_Ads*>(adsRead.get());
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->_adsType, EAdsType::CoinNowReward);
    EXPECT_EQ(typed->_adsResultType, EAdsResultType::Failure_UserCancel);
    // 9 is none of the kinds used above, 1 to 6; FromLine throws instead of returning null.
    EXPECT_THROW(CachingLogInfo::FromLine(Line("{\"Kind\":9,\"LoggingTime\":\"x\"}")), std::invalid_argument);
}
