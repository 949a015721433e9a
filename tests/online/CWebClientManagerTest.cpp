/*
 * Drives CWebClientManager against a loopback HTTP server and checks what reaches its handlers,
 * then checks CBuildVersion alone. The request tests go through Check, whose constructor
 * initialises the shared client, posts one request and steps frames until an answer arrives; the
 * result, errors and answer count are then plain fields to compare. Answer parsing is also tested
 * without a network by handing a body straight to ReadResourceServerAnswer. The client is one
 * shared instance, so handlers set on it must be removed before the objects they capture go away.
 * A server has to be created before the Check that uses its address.
 */
#include "online/gameclient/CWebClientManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/engine/LogCapture.h"
#include "platform/engine/World.h"
#include "platform/web/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/StepUntil.h"

using API::WebClient::CWebClientManager;
using YARQ::WebEngine::NetworkCommon::CResultResourceServer;
using YARQ::WebEngine::NetworkCommon::EResourceErrorCode;
using YARQ::WebEngine::NetworkCommon::EServerGroupType;

namespace {

// Runs one check against the address and steps frames until the handler has answered.
struct Check {
    std::optional<CResultResourceServer> result;
    std::vector<std::string> errors;
    // Counted apart from result, because a second call would overwrite the optional and go
    // unnoticed.
    int answers = 0;

    // The whole check runs inside the constructor, so the fields are final once the object exists.
    // The world is local to it and is gone by the time a test reads the result. The default
    // timeout is 15000 ms, so tests of other failures don't end by running out of time.
    explicit Check(const std::string& url, int timeoutMs = 15000) {
        engine::World world;
        CWebClientManager& client = CWebClientManager::Instance();
        client.ExceptionHandler = [this](const std::exception& e) { errors.push_back(e.what()); };
        client.Initialize(url, EStoreType::AOS, "1.01.01.000001");
        // Initialize can report through the same handler, for example for an unusable address.
        // Dropping those entries leaves only what CheckResourceServer itself reports, which is
        // what the tests count.
        errors.clear();
        client.CheckResourceServerHandler = [this](const CResultResourceServer& r) {
            result = r;
            ++answers;
        };
        // The 3 is the resource version the client claims to have; it comes back as
        // "ResourceVersion":3 in the posted record.
        client.CheckResourceServer(3, EServerGroupType::None, timeoutMs);
        StepUntil(world, [this] { return answers > 0; });
        // Both handlers capture this, while the client outlives the Check. Left in place, a later
        // report would write into a destroyed object.
        client.CheckResourceServerHandler = nullptr;
        client.ExceptionHandler = nullptr;
    }
};

// Serves one fixed JSON body at /CheckClient and, if asked, stores the posted text. The server's
// handler writes through the request pointer, so the string must outlive the server: declare it
// first, as locals are destroyed in reverse order.
LoopbackServer Answering(const std::string& body, std::string* request = nullptr) {
    return LoopbackServer([body, request](httplib::Server& s) {
        s.Post("/CheckClient", [body, request](const httplib::Request& req, httplib::Response& res) {
            if (request) *request = req.body;
            res.set_content(body, "application/json");
        });
    });
}

}  // namespace

// Covers both directions of one successful exchange. The unknown member Extra must be ignored
// without an error, so a server can add members without breaking this client.
TEST(CWebClientManager, PostsTheRequestRecordAndReadsTheAnswer) {
    std::string request;
    LoopbackServer server = Answering(
        R"({"ErrorCode":0,"ServerGroupType":"Release","ResourceVersion":7,"RefsFileName":"http://cdn/7.refs",)"
        R"("AvFileName":"http://cdn/3.av","LocalFileName":"cdn/12.zip","BaseAssetURL":"http://cdn/bundles",)"
        R"("IsRecommendUpdate":true,"RemainMaintenanceSec":0,"MaintenanceURL":"http://x","Extra":1})",
        &request);
    Check check(server.Url("/CheckClient"));
    // Compared as text, not as parsed JSON, so member order, spacing and the numeric form of the
    // enums are all fixed: AOS is sent as 1 and None as 0.
    EXPECT_EQ(request, R"({"BuildVersionString":"1.01.01.000001","StoreType":1,"ResourceVersion":3,"ForcedServerGroupType":0})");
    ASSERT_TRUE(check.result);
    EXPECT_EQ(check.answers, 1);
    EXPECT_TRUE(check.errors.empty());
    const CResultResourceServer& r = *check.result;
    EXPECT_EQ(r.ErrorCode, EResourceErrorCode::SUCCESS);
    EXPECT_EQ(r.ServerGroupType, EServerGroupType::Release);
    EXPECT_EQ(r.ResourceVersion, 7);
    EXPECT_EQ(r.RefsFileName, "http://cdn/7.refs");
    EXPECT_EQ(r.AvFileName, "http://cdn/3.av");
    EXPECT_EQ(r.LocalFileName, "cdn/12.zip");
    EXPECT_EQ(r.BaseAssetURL, "http://cdn/bundles");
    EXPECT_TRUE(r.IsRecommendUpdate);
    EXPECT_TRUE(r.MaintenanceURL.empty());
}

// Members are read in the order of the answer, and reading ends at the first one that can't be
// converted. What was read before it is kept, so a body can give SUCCESS together with an error.
TEST(CWebClientManager, AnswerReadingStopsAtTheFirstBadMember) {
    struct Case {
        const char* body;
        EResourceErrorCode code;
        EServerGroupType group;
        const char* error;
    };
    // Group names are case-sensitive ("release" is refused) while the number 2 is accepted as QA.
    // A boolean member refuses the number 1. An empty ServerURL passes, but text that is no
    // address does not. An array at the top level is refused even if it holds a valid object.
    const Case cases[] = {
        {R"({"ErrorCode":"x"})", EResourceErrorCode::INVALID, EServerGroupType::None, "Invalid ErrorCode"},
        {R"({"ErrorCode":0,"ServerGroupType":"release","ResourceVersion":5})", EResourceErrorCode::SUCCESS,
         EServerGroupType::None, "Invalid ServerGroupType"},
        {R"({"ServerGroupType":2,"ErrorCode":101})", EResourceErrorCode::MAINTENANCE_TIME, EServerGroupType::QA, ""},
        {R"({"ErrorCode":0,"IsRecommendUpdate":1})", EResourceErrorCode::SUCCESS, EServerGroupType::None,
         "Invalid IsRecommendUpdate"},
        {R"({"ErrorCode":0,"ServerURL":"not an address"})", EResourceErrorCode::SUCCESS, EServerGroupType::None,
         "Invalid ServerURL"},
        {R"({"ErrorCode":0,"ServerURL":""})", EResourceErrorCode::SUCCESS, EServerGroupType::None, ""},
        {R"([{"ErrorCode":0}])", EResourceErrorCode::INVALID, EServerGroupType::None, "not a JSON object"},
        {"<html>", EResourceErrorCode::INVALID, EServerGroupType::None, "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        LoopbackServer server = Answering(c.body);
        Check check(server.Url("/CheckClient"));
        ASSERT_TRUE(check.result);
        EXPECT_EQ(check.answers, 1);
        EXPECT_EQ(check.result->ErrorCode, c.code);
        EXPECT_EQ(check.result->ServerGroupType, c.group);
        // An empty text in the table means that no error may be reported. Otherwise exactly one is
        // expected, and only part of its message is compared, so the rest of the wording is free
        // to change.
        if (*c.error) {
            ASSERT_EQ(check.errors.size(), 1u);
            EXPECT_NE(check.errors[0].find(c.error), std::string::npos) << check.errors[0];
        } else {
            EXPECT_TRUE(check.errors.empty());
        }
    }
    {
        // ResourceVersion 5 stands after the refused group name, so the field must keep its
        // default of 0. This shows that reading ends there and does not merely skip the bad
        // member.
        LoopbackServer server = Answering(R"({"ErrorCode":0,"ServerGroupType":"release","ResourceVersion":5})");
        Check check(server.Url("/CheckClient"));
        EXPECT_EQ(check.result->ResourceVersion, 0) << "members after the bad one are not read";
    }
}

// Callers wait for the handler, so a failure must still answer, exactly once and with INVALID. A
// check that only reported an error would leave them waiting.
TEST(CWebClientManager, EveryFailureAnswersInvalidOnce) {
    LoopbackServer server([](httplib::Server& s) {
        s.Post("/CheckClient", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    });
    // Four different ways to fail: an empty address, text that is no address, a server answering
    // 500, and a path with no registered handler. The first two can't produce a request, yet they
    // must answer like the others.
    for (const std::string& url : {std::string(), std::string("no address"), server.Url("/CheckClient"),
                                   server.Url("/Missing")}) {
        SCOPED_TRACE(url);
        Check check(url);
        ASSERT_TRUE(check.result);
        EXPECT_EQ(check.answers, 1);
        EXPECT_EQ(check.result->ErrorCode, EResourceErrorCode::INVALID);
        EXPECT_FALSE(check.errors.empty());
    }
}

// The server sleeps 2500 ms and the check allows 1000 ms, so it should end after about one second.
// If the value were taken as seconds, the answer would arrive at 2.5 s with SUCCESS, and both the
// code and the 2 s bound would fail.
TEST(CWebClientManager, ASilentServerEndsTheCheckAtItsTimeOutInMilliseconds) {
    LoopbackServer server([](httplib::Server& s) {
        s.Post("/CheckClient", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2500));
            res.set_content(R"({"ErrorCode":0})", "application/json");
        });
    });
    const auto start = std::chrono::steady_clock::now();
    Check check(server.Url("/CheckClient"), 1000);
    // Taken before the server is destroyed, so the time spent waiting for its sleeping handler is
    // not counted.
    const auto waited = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(check.result);
    EXPECT_EQ(check.result->ErrorCode, EResourceErrorCode::INVALID);
    EXPECT_LT(waited, std::chrono::seconds(2)) << "1000 is one second, not 1000 seconds";
}

// Calls the static reader directly, without server, frames or handlers. The error comes back
// through the reference argument and is compared in full here, including the offending value in
// "Invalid ResourceVersion : +-12".
TEST(CWebClientManager, TheAnswerIsReadThroughItsFieldTableInTheAnswersOrder) {
    struct Case {
        const char* body;
        const char* error;
    };
    // Numbers and booleans may come as text: "+0" is 0, "TRUE" is true, and the group "4" is
    // Release. A second sign is refused, and 99999999999 is refused because it exceeds the 32-bit
    // maximum 2147483647. An object is an error for AvFileName but not for MaintenanceURL, which
    // is not converted here. A null ErrorCode counts as a bad value, not as a missing one.
    const Case cases[] = {
        {R"({"ErrorCode":"+0","ResourceVersion":"+12","IsRecommendUpdate":"TRUE","ServerGroupType":"4"})", ""},
        {R"({"ErrorCode":0,"ResourceVersion":"+-12"})", "Invalid ResourceVersion : +-12"},
        {R"({"ErrorCode":0,"ResourceVersion":99999999999})", "Invalid ResourceVersion : 99999999999"},
        {R"({"ErrorCode":0,"AvFileName":{"a":1}})", "Invalid AvFileName"},
        {R"({"ErrorCode":0,"MaintenanceURL":{"a":1},"Other":[1]})", ""},
        {R"({"ErrorCode":null})", "Invalid ErrorCode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        web::HttpResponse response;
        response.body = c.body;
        std::string error;
        const CResultResourceServer r = CWebClientManager::ReadResourceServerAnswer(response, error);
        EXPECT_EQ(error, c.error);
        if (!*c.error) {
            EXPECT_EQ(r.ErrorCode, EResourceErrorCode::SUCCESS);
            EXPECT_TRUE(r.MaintenanceURL.empty());
        }
    }
    web::HttpResponse response;
    response.body = R"({"ErrorCode":"+0","ResourceVersion":"+12","IsRecommendUpdate":"TRUE","ServerGroupType":"4"})";
    std::string error;
    const CResultResourceServer r = CWebClientManager::ReadResourceServerAnswer(response, error);
    EXPECT_EQ(r.ResourceVersion, 12);
    EXPECT_TRUE(r.IsRecommendUpdate);
    EXPECT_EQ(r.ServerGroupType, EServerGroupType::Release);
}

// The handler only gets INVALID, so the log is the one place where the causes can be told apart.
// Each case expects a warning with its own wording.
TEST(CWebClientManager, EveryFailedCheckLogsItsCause) {
    LoopbackServer server([](httplib::Server& s) {
        s.Post("/CheckClient", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
        s.Post("/Html", [](const httplib::Request&, httplib::Response& res) { res.set_content("<html>", "text/html"); });
        // 1048576 spaces and "{}" make 1048578 bytes. Spaces before an object are valid JSON, so
        // the size alone can be the reason for refusing this answer.
        s.Post("/Huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1 << 20, ' ') + "{}", "application/json");
        });
    });
    struct Case {
        std::string url;
        const char* cause;
    };
    const Case cases[] = {
        {server.Url("/CheckClient"), "resource-server check failed: HTTP status: HTTP status 503"},
        {server.Url("/Html"), "resource-server check failed: malformed answer: "},
        {server.Url("/Huge"), "resource-server check failed: answer too large: "},
        {"http://127.0.0.1:1/CheckClient", "resource-server check failed: connection refused: "},
    };
    for (const Case& c : cases) {
        // Created before the Check, so that it already listens when the warning is written, and
        // anew for each case, so one cause can't satisfy the next.
        engine::LogCapture log;
        Check check(c.url);
        EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, c.cause)) << c.url;
    }
}

// Uses Initialize alone and never sends a request, so the address needs no listener. An empty
// build text is replaced by the build of the store; with store None there is none to take, and
// Initialize returns false.
TEST(CWebClientManager, AnEmptyBuildTextTakesTheStoresBuildAndNeedsAStore) {
    CWebClientManager& client = CWebClientManager::Instance();
    std::vector<std::string> errors;
    client.ExceptionHandler = [&](const std::exception& e) { errors.push_back(e.what()); };
    EXPECT_TRUE(client.Initialize("http://127.0.0.1:1/CheckClient", EStoreType::IOS, ""));
    EXPECT_EQ(client.BuildVersion().ToDetailString(), "1.01.01.000030");
    EXPECT_FALSE(client.Initialize("http://127.0.0.1:1/CheckClient", EStoreType::None, ""));
    // Comparing the whole list also proves that the successful call for IOS above reported
    // nothing.
    EXPECT_EQ(errors, std::vector<std::string>{"Invalid StoreType - None"});
    EXPECT_FALSE(client.Initialize("http://127.0.0.1:1/CheckClient", EStoreType::AOS, "1.2"));
    EXPECT_EQ(errors.back(), "Invalid BuildVersion : 1.2");
    client.ExceptionHandler = nullptr;
}

// Text conversion pads the parts to 1, 2, 2 and 6 digits. Three parts are enough, the fourth then
// being 1, but two are refused.
TEST(CBuildVersion, NamedVersionsNumbersAndTextConversion) {
    using YARQ::WebEngine::NetworkCommon::CBuildVersion;
    EXPECT_EQ(CBuildVersion::MaxValue().ToDetailString(), "99.99.99.999999");
    EXPECT_EQ(CBuildVersion::LQABuildVersion().ToDetailString(), "0.00.00.000000");
    const CBuildVersion v = *CBuildVersion::FromString("1.01.01.000004");
    // The first part sits at bit 24, the second at bit 16 and the third at the bottom: 16777216 +
    // 65536 + 1 = 16842753. The fourth part, 4, is not included, so versions differing only there
    // give the same 32-bit number.
    EXPECT_EQ(v.ToInt32(), (1 << 24) | (1 << 16) | 1);
    // The same three parts moved up by 32 bits, with the fourth part in the low half. This form
    // does tell builds apart.
    EXPECT_EQ(v.ToInt64(), (int64_t{1} << 56) + (int64_t{1} << 48) + (int64_t{1} << 32) + 4);
    EXPECT_EQ(CBuildVersion::FromString("2.3.4")->ToDetailString(), "2.03.04.000001");
    // Empty text means "no version" and gives no value, while malformed text throws; callers have
    // to treat the two differently.
    EXPECT_EQ(CBuildVersion::Convert(""), std::nullopt);
    EXPECT_THROW(CBuildVersion::Convert("1.2"), std::invalid_argument);
}
