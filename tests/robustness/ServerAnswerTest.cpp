/*
 * Checks how CWebClientManager treats bad answers from the resource server. Two tests skip the
 * network and pass damaged bodies straight to ReadResourceServerAnswer through CheckAnswer, one
 * damaging the raw text and the other the parsed JSON. The last test runs the whole path against a
 * loopback server that breaks off its answer, and waits for the client's handlers while stepping a
 * world.
 */
#include <gtest/gtest.h>

#include "online/gameclient/CWebClientManager.h"
#include "platform/engine/World.h"
#include "platform/web/HttpClient.h"
#include "tests/robustness/JsonMutator.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/StepUntil.h"

using API::WebClient::CWebClientManager;
using YARQ::WebEngine::NetworkCommon::CResultResourceServer;
using YARQ::WebEngine::NetworkCommon::EResourceErrorCode;

namespace {

const std::string kValidAnswer =
    R"({"ErrorCode":0,"ServerGroupType":"Release","ResourceVersion":7,"RefsFileName":"http://cdn/7.refs",)"
    R"("AvFileName":"http://cdn/3.av","LocalFileName":"cdn/12.zip","BaseAssetURL":"http://cdn/bundles",)"
    R"("ServerURL":"https://game.example/api","IsRecommendUpdate":true,"RemainMaintenanceSec":0,)"
    R"("MaintenanceURL":"http://x","MarketURL":"market://details"})";

// Whatever the answer, the reader gives a result; one that is not a JSON object is an error
// with the INVALID code.
void CheckAnswer(const std::string& body, int caseNumber) {
    web::HttpResponse response;
    response.status = 200;
    response.body = body;
    std::string error;
    const CResultResourceServer result = CWebClientManager::ReadResourceServerAnswer(response, error);
    // With exceptions turned off, text that does not parse gives a discarded value, for which
    // is_object() is false. Broken text and valid JSON of another kind, such as an array,
    // therefore both take the branch below.
    const auto parsed = nlohmann::json::parse(body, nullptr, false);
    if (!parsed.is_object()) {
        EXPECT_FALSE(error.empty()) << "case " << caseNumber;
        EXPECT_EQ(result.ErrorCode, EResourceErrorCode::INVALID) << "case " << caseNumber;
    }
    if (error.empty() && !result.ServerURL.empty()) {
        EXPECT_NE(result.ServerURL.find(':'), std::string::npos);
    }
}

}  // namespace

TEST(ServerAnswerRobustness, DamagedAnswerTextGivesAResultAndAnError) {
    robustness::Mutator random(8080);
    for (int i = 0; i < 3000; ++i) CheckAnswer(random.Mutate(kValidAnswer), i);
}

TEST(ServerAnswerRobustness, AnswersOfTheWrongShapeGiveAResultAndAnError) {
    robustness::Mutator random(443);
    robustness::JsonMutator json(random);
    const auto valid = robustness::JsonMutator::Json::parse(kValidAnswer);
    // Damaged strings may hold bytes that are not UTF-8, on which dump would throw by default; the
    // replace handler writes a replacement character instead.
    for (int i = 0; i < 3000; ++i) CheckAnswer(json.Mutate(valid).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), i);
}

// An answer cut off in transfer (the connection closes before the announced length) is a
// failed check, never a short answer read as a good one.
TEST(ServerAnswerRobustness, ATruncatedAnswerIsAFailedCheck) {
    LoopbackServer server([](httplib::Server& s) {
        s.Post("/CheckClient", [](const httplib::Request&, httplib::Response& res) {
            // The full size is announced as the content length, but the first call writes only
            // half of it. The next call comes with an offset above 0 and returns false, which ends
            // the transfer early.
            res.set_content_provider(
                kValidAnswer.size(), "application/json",
                [](size_t offset, size_t, httplib::DataSink& sink) {
                    if (offset > 0) return false;  // the connection drops half-way
                    sink.write(kValidAnswer.data(), kValidAnswer.size() / 2);
                    return true;
                });
        });
    });
    engine::World world;
    CWebClientManager& client = CWebClientManager::Instance();
    std::vector<std::string> errors;
    std::optional<CResultResourceServer> result;
    client.ExceptionHandler = [&](const std::exception& e) { errors.push_back(e.what()); };
    client.CheckResourceServerHandler = [&](const CResultResourceServer& r) { result = r; };
    ASSERT_TRUE(client.Initialize(server.Url("/CheckClient"), EStoreType::AOS, "1.01.01.000001"));
    client.CheckResourceServer(3, YARQ::WebEngine::NetworkCommon::EServerGroupType::None, 5000);
    // The wait ends on the result alone, and the world is not stepped afterwards, so the error
    // must have been reported by the time the result arrives.
    StepUntil(world, [&] { return result.has_value(); });
    // The client is a shared instance and both handlers refer to local variables, so they are
    // removed before the ASSERT_TRUE below can leave the test.
    client.ExceptionHandler = nullptr;
    client.CheckResourceServerHandler = nullptr;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ErrorCode, EResourceErrorCode::INVALID);
    EXPECT_FALSE(errors.empty());
}
