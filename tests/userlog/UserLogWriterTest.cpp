/*
 * Checks the exact JSON of the log records, then posts records to a loopback server and checks the
 * address, the body and how the answer becomes a success flag, a player ID and an error text. The
 * writer's address is a static setting shared by the cases, so each case that sends sets it first.
 * A fixed time in the records lets whole strings be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "contentserver/HttpsContentServer.h"
#include "online/userlog/CUserLog.h"
#include "online/userlog/CUserLogWriter.h"
#include "platform/web/HttpClient.h"
#include "support/ClosedPort.h"
#include "userlog/UserLogServer.h"

using namespace UserLog::WebAPI;

namespace {

// The expected text has seven fractional digits and ends in Z because the time is UTC.
const engine::DateTime kTime(2024, 1, 1, 9, 0, 0, engine::DateTimeKind::Utc);
const std::string kTimeJson = "\"2024-01-01T09:00:00.0000000Z\"";

// Builds the fields that close each record's JSON, without braces or a leading comma. OSType is
// always 1 here, as the records are made with EOSType::Google.
std::string Common(int64_t pid, int type) {
    return "\"PID\":" + std::to_string(pid) + ",\"LoggingTime\":" + kTimeJson + ",\"OSType\":1,\"UserLogType\":" +
           std::to_string(type);
}

}  // namespace

TEST(UserLogRecords, EachRecordWritesItsOwnFieldsThenTheCommonOnes) {
    CFunnel funnel(12345, kTime, EOSType::Google);
    funnel.FunnelStep = 1010;
    CAds ads(7, kTime, EOSType::Google);
    ads.ADSType = EAdsType::RewardBooster;
    ads.ADSResultType = EAdsResultType::Success;
    CRestUpgrade emptyUpgrades(7, kTime, EOSType::Google);
    emptyUpgrades.StageID = 2;
    // An empty list and a list never set must stay distinct: the first is written as [], the
    // second as null.
    emptyUpgrades.RestUpgradeSkillIDs = std::vector<uint8_t>{};
    CRestUpgrade nullUpgrades(7, kTime, EOSType::Google);
    CRestUpgrade upgrades(7, kTime, EOSType::Google);
    // The bytes must come out as plain numbers, up to the largest value 255, not as characters.
    upgrades.RestUpgradeSkillIDs = std::vector<uint8_t>{3, 255};
    CCollection emptyCollection(7, kTime, EOSType::Google);
    CCollection collection(7, kTime, EOSType::Google);
    collection.StageID = 1;
    collection.SetCollectionInfos({{4, 2}, {9, 1}});
    CLogin login(0, kTime, EOSType::Google);
    login.ClientVersion = "1.01.01.000001.0.1.-1";
    login.Language = "Korean";
    // The quote inside the value checks escaping: it must appear as \" in the JSON.
    login.Device = "d\"ev";
    CTenMinRetention retention(7, kTime, EOSType::Google);
    retention.PlayMinute = 10;

    // Points to the records above, which live until the end of the test. The text is compared
    // whole, so the order of the fields counts too.
    struct Case {
        const CUserLog* record;
        std::string json;
    };
    const Case cases[] = {
        {&funnel, "{\"FunnelStep\":1010," + Common(12345, 3) + "}"},
        {&ads, "{\"ADSType\":2,\"ADSResultType\":1," + Common(7, 4) + "}"},
        {&emptyUpgrades, "{\"StageID\":2,\"RestUpgradeSkillIDs\":[]," + Common(7, 5) + "}"},
        {&nullUpgrades, "{\"StageID\":0,\"RestUpgradeSkillIDs\":null," + Common(7, 5) + "}"},
        {&upgrades, "{\"StageID\":0,\"RestUpgradeSkillIDs\":[3,255]," + Common(7, 5) + "}"},
        {&emptyCollection, "{\"StageID\":0,\"CollectionInfos\":[]," + Common(7, 6) + "}"},
        {&collection,
         "{\"StageID\":1,\"CollectionInfos\":[{\"Key\":4,\"Value\":2},{\"Key\":9,\"Value\":1}]," + Common(7, 6) + "}"},
        {&login, "{\"ClientVersion\":\"1.01.01.000001.0.1.-1\",\"Language\":\"Korean\",\"Device\":\"d\\\"ev\","
                 "\"LastSessionLengthSec\":0," + Common(0, 1) + "}"},
        {&retention, "{\"PlayMinute\":10," + Common(7, 2) + "}"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.record->ToJson(), c.json);
}

TEST(CUserLogWriter, PostsToTheKindsAddressAndReadsTheAnswer) {
    UserLogServer server;
    CUserLogWriter::SetApiURL(server.Url());
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool ok;
        int64_t pid;
        std::string error;  // a part of the error text
    };
    // The ID is passed on even when the answer carries an error code, as with 77, and is 0 where
    // the answer has none. An error code may come as a number or a name; a number without a name,
    // such as 5, is shown as it is, while an unknown name is itself an error.
    const Case cases[] = {
        {"player ID handed out", 200, "{\"PID\":42,\"ErrorCode\":0}", true, 42, ""},
        {"an error code", 200, "{\"PID\":77,\"ErrorCode\":-100}", false, 77, "Faild WriteLog - ErrorCode(INVALID)"},
        {"an error code by name", 200, "{\"ErrorCode\":\"DATABASE_ERROR\"}", false, 0,
         "Faild WriteLog - ErrorCode(DATABASE_ERROR)"},
        {"a code without a name", 200, "{\"ErrorCode\":5}", false, 0, "ErrorCode(5)"},
        {"empty object", 200, "{}", true, 0, ""},
        {"empty answer", 200, "", false, 0, "URL(" + server.Url() + ") "},
        {"an array", 200, "[1,2]", false, 0, "not a JSON object"},
        {"broken JSON", 200, "{\"PID\":", false, 0, "not a JSON object"},
        {"server error", 500, "{}", false, 0, "StatusCode(InternalServerError)"},
        {"unknown code name", 200, "{\"ErrorCode\":\"NOPE\"}", false, 0, "'NOPE' was not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the posts of the previous case, so the count of one below concerns this case
        // alone.
        server.Clear();
        server.Answer(c.status, c.body);
        CAds record(0, kTime, EOSType::Google);
        // Starting at -1 shows that WriteLog sets the ID itself, also to 0 on failure.
        int64_t pid = -1;
        std::optional<std::string> error;
        EXPECT_EQ(CUserLogWriter::WriteLog(&record, pid, error), c.ok);
        EXPECT_EQ(pid, c.pid);
        EXPECT_EQ(error.has_value(), !c.ok);
        if (error) {
            // rfind with position 0 can match only at the start, so this tests for a prefix.
            EXPECT_EQ(error->rfind("URL(" + server.Url() + ") ", 0), 0u) << *error;
            EXPECT_NE(error->find(c.error), std::string::npos) << *error;
        }
        const auto posts = server.posts();
        // One post is expected for failed answers too: a 500 is not followed by another attempt.
        // The check is fatal because posts[0] is read next.
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0].path, "/ADS");
        EXPECT_EQ(posts[0].contentType, "application/json");
        EXPECT_EQ(posts[0].body, record.ToJson());
    }

    int64_t pid = -1;
    std::optional<std::string> error;
    // A null record yields an error text instead of a crash. That text names the base address, as
    // there is no kind to add.
    EXPECT_FALSE(CUserLogWriter::WriteLog(nullptr, pid, error));
    EXPECT_EQ(*error, "URL(" + server.Url() + ") userLog is null");

    std::string closed = ClosedPortUrl();
    closed.pop_back();
    CUserLogWriter::SetApiURL(closed);
    CFunnel funnel(0, kTime, EOSType::Google);
    // With no server to answer, the failure is reported under the status name BadRequest, and the
    // ID goes back to 0.
    EXPECT_FALSE(CUserLogWriter::WriteLog(&funnel, pid, error));
    EXPECT_EQ(pid, 0);
    EXPECT_EQ(error->rfind("URL(" + closed + ") StatusCode(BadRequest) ", 0), 0u) << *error;
}

TEST(CUserLogWriter, SendsOverVerifiedTls) {
    TestCertificates certs;
    ASSERT_TRUE(certs.ok()) << "the openssl tool makes the test certificates";
    UserLogServer server(certs.cert(), certs.key());
    CUserLogWriter::SetApiURL(server.Url());
    CFunnel funnel(3, kTime, EOSType::Google);
    int64_t pid = 0;
    std::optional<std::string> error;
    // Must run before the test authority is added, since the same send succeeds afterwards.
    EXPECT_FALSE(CUserLogWriter::WriteLog(&funnel, pid, error)) << "an unknown authority is refused";
    web::HttpClient::SetExtraCaFile(certs.ca());
    EXPECT_TRUE(CUserLogWriter::WriteLog(&funnel, pid, error)) << error.value_or("");
    // The extra authority is a static setting and would otherwise stay in force for later tests.
    web::HttpClient::SetExtraCaFile("");
    // The first attempt failed before any request reached the handler, so only the second is
    // recorded.
    ASSERT_EQ(server.posts().size(), 1u);
    EXPECT_EQ(server.posts()[0].path, "/Funnel");
}
