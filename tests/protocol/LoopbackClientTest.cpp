/*
 * Runs the network client against an HTTP server on the local machine and checks both what the
 * client reports and what the server saw. Connect does the handshake, after which a synchronous
 * client returns the answer from SendSync, while an asynchronous one queues the work and needs
 * Update to be pumped for its handlers to run. Reports collects those handler calls under one
 * mutex, and PumpUntil drives the client until a condition holds. The servers are told through
 * their options to fail in a chosen way, and the list of recorded requests then shows numbering,
 * cookies and resends.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "ProtocolFixture.h"
#include "online/gameclient/C2GSProtocolData.h"
#include "online/gameclient/GS2CProtocolData.h"
#include "online/webengine/CNetClient.h"
#include "support/LoopbackGameServer.h"

using namespace YARQ::WebEngine::NetworkCommon;
using namespace YARQ::WebEngine::NetClient;
using namespace API::WebProtocol;

namespace {

// What a client reported, recorded from any thread.
struct Reports {
    // Guards the vectors below. Handlers lock it themselves, so a test must not hold it while it
    // pumps the client.
    std::mutex mutex;
    std::vector<std::pair<EEngineErrorCode, std::string>> errors;
    std::vector<std::pair<std::string, int64_t>> sendingFailures;  // message, sequence
    // Runs parallel to sendingFailures: both grow under the same lock, so index i describes the
    // same failure in each.
    std::vector<EEngineErrorCode> sendingCodes;
    std::vector<int64_t> timeOuts;
    std::vector<bool> checks;
    std::vector<int32_t> filters;
    std::vector<std::shared_ptr<CProtocolData>> received;

    // With resend, a failed record is sent again as the game's client does, until the budget
    // is used up.
    void Install(CNetClient& client, bool resend = false) {
        // The handlers keep a pointer to this object, and the resending one also a reference to
        // the client, so both must be alive while the client is pumped.
        client.ExceptionHandler = [this](EEngineErrorCode code, const std::exception& e) {
            std::lock_guard lock(mutex);
            errors.emplace_back(code, e.what());
        };
        client.SendingProtocolExceptionHandler = [this, &client, resend](const EngineException& e, int64_t seq,
                                                                        const CNetClient::Record& r) {
            {
                // The inner block releases the lock before RetrySendAsync. If the retry reports a
                // failure on this same thread, the handler locks again, and a std::mutex still
                // held would block for ever.
                std::lock_guard lock(mutex);
                sendingFailures.emplace_back(e.what(), seq);
                sendingCodes.push_back(e.ErrorCode());
            }
            // OVER_RESEND_COUNT means the budget is spent; retrying on it would bring the same
            // report again without end.
            if (resend && e.ErrorCode() != EEngineErrorCode::OVER_RESEND_COUNT) client.RetrySendAsync(seq, *r);
        };
        client.SendingTimeOutExceptionHandler = [this](int64_t seq, const CNetClient::Record&) {
            std::lock_guard lock(mutex);
            timeOuts.push_back(seq);
        };
        client.CheckConnectionHandler = [this](bool ok) {
            std::lock_guard lock(mutex);
            checks.push_back(ok);
        };
        client.FilterErrorHandler = [this](int32_t code) {
            std::lock_guard lock(mutex);
            filters.push_back(code);
        };
        client.ReceivedProtocolHandler = [this](const CNetClient::Record& r) {
            std::lock_guard lock(mutex);
            received.push_back(r);
        };
    }
};

// Pumps the client until the condition holds or two seconds pass.
template <class Condition>
bool PumpUntil(CNetClient& client, Condition condition, std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
    // The default limit is 3000 ms. The condition runs on the pumping thread between updates and
    // must release whatever lock it takes before it returns.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        // Read before Update: work that arrives after Update found nothing has then already
        // changed the version, so the wait does not sleep through it.
        const uint64_t seen = client.WorkVersion();
        if (!client.Update()) client.WaitForWork(seen, std::chrono::milliseconds(10));
    }
    // Checked once more, since the last round may have met the condition just as the time ran out.
    return condition();
}

std::shared_ptr<CNetClient> Client(const LoopbackGameServer& server, ENetIOType mode, int32_t timeoutMs = 2000) {
    return CNetClient::Create(mode, server.BaseUrl() + "/HandlingMessage.aspx", timeoutMs, ECryptographicKeySize::KS256);
}

class LoopbackClient : public ProtocolFixture {};

}  // namespace

TEST_F(LoopbackClient, HandshakeThenAnEncryptedCompressedAnswer) {
    LoopbackGameServer server;
    auto client = Client(server, ENetIOType::Sync);
    Reports reports;
    reports.Install(*client);
    ASSERT_TRUE(client->Connect());
    EXPECT_EQ(client->PeerID(), static_cast<EPeerID>(1));
    EXPECT_EQ(client->MaxReSendCnt(), 3);
    // The length that goes with KS256.
    EXPECT_EQ(client->SharedKey().size(), 24u);

    C2GSProtocolData::CRefreshRankingInfoReq request;
    request.RankingType = API::Shared::ERankingType::PlayerLocal;
    auto answer = std::dynamic_pointer_cast<GS2CProtocolData::CRefreshRankingInfoAck>(client->SendSync(request));
    // The first error is printed only if there is one, as indexing an empty vector would be
    // undefined.
    ASSERT_TRUE(answer) << (reports.errors.empty() ? "" : reports.errors[0].second);
    EXPECT_EQ(answer->RankingType, API::Shared::ERankingType::PlayerLocal);
    ASSERT_TRUE(answer->PlayerRankingRewardInfo);
    EXPECT_EQ(answer->PlayerRankingRewardInfo->RankingRecordInfos.size(), 40u);
    EXPECT_EQ(answer->ChampionLeagueStage.at(2), 20);

    const auto seen = server.Requests();
    // The handshake counts as a request of its own, so the first record is seen[1].
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].id, -100);
    // The server notes a request without cookies as "-".
    EXPECT_EQ(seen[0].cookie, "-");
    EXPECT_EQ(seen[1].option, 1);  // encrypted, not compressed
    EXPECT_EQ(seen[1].sequenceNum, 1);
    EXPECT_EQ(seen[1].cookie, "PI=1; SI=S1; GS=1");
    // Answers are noted as their protocol ID in text.
    EXPECT_EQ(seen[1].answer, "10012003");
}

TEST_F(LoopbackClient, CookiesAndSequenceNumbersPerRequest) {
    LoopbackGameServer server;
    auto client = Client(server, ENetIOType::Sync);
    ASSERT_TRUE(client->Connect());
    ASSERT_TRUE(client->SendSync(C2GSProtocolData::CLoadPlayerInfoReq()));
    ASSERT_TRUE(client->SendSync(C2GSProtocolData::CLoginReq()));
    std::string error;
    EXPECT_TRUE(client->CheckConnectionSync(error)) << error;
    ASSERT_TRUE(client->Connect());  // a second handshake keeps the numbering
    ASSERT_TRUE(client->SendSync(C2GSProtocolData::CLoadPlayerInfoReq()));
    const auto seen = server.Requests();
    // Handshake, player info, login, connection check, second handshake, player info.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[1].sequenceNum, 1);
    EXPECT_EQ(seen[1].cookie, "PI=1; SI=S1; GS=1");
    EXPECT_EQ(seen[2].sequenceNum, 2);
    // LRSN appears once an answer has arrived: it is missing from the first record, and is 1 here,
    // the number of the record just answered.
    EXPECT_EQ(seen[2].cookie, "PI=1; SI=S1; GS=1; LRSN=1");
    // The connection check goes out as number 0 and uses up none, which is why the last record
    // below has number 3 and not 4.
    EXPECT_EQ(seen[3].sequenceNum, 0);
    EXPECT_EQ(seen[3].id, -101);
    EXPECT_EQ(seen[4].cookie, "-") << "the handshake carries no cookies";
    EXPECT_EQ(seen[5].sequenceNum, 3);
    // The second handshake changed SI and GS, while LRSN carries on from the answered record 2.
    EXPECT_EQ(seen[5].cookie, "PI=1; SI=S2; GS=2; LRSN=2");
}

TEST_F(LoopbackClient, ModeMisuseAndHandshakeFailures) {
    LoopbackGameServer server;
    auto async = Client(server, ENetIOType::Async);
    try {
        async->SendSync(C2GSProtocolData::CPingReq());
        FAIL();
    } catch (const std::logic_error& e) {
        // The text names the mode the call needs first and the client's own mode second.
        EXPECT_STREQ(e.what(), "NetIOType - Sync != Async");
    }
    auto sync = Client(server, ENetIOType::Sync);
    try {
        sync->SendAsync(C2GSProtocolData::CPingReq());
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "NetIOType - Async != Sync");
    }
    // Before a handshake an encrypted record cannot be built.
    EXPECT_THROW(async->SendAsync(C2GSProtocolData::CLoginReq()), std::runtime_error);

    // No server: the handshake reports CANNOT_CONNECT_SERVER.
    auto nowhere = CNetClient::Create(ENetIOType::Sync, "http://127.0.0.1:1/HandlingMessage.aspx", 500, ECryptographicKeySize::KS256);
    Reports reports;
    reports.Install(*nowhere);
    EXPECT_FALSE(nowhere->Connect());
    // Exactly one report: a failed connection must not be announced twice.
    ASSERT_EQ(reports.errors.size(), 1u);
    EXPECT_EQ(reports.errors[0].first, EEngineErrorCode::CANNOT_CONNECT_SERVER);

    // A handshake answered with another record: a silent false.
    LoopbackGameServer::Options wrong;
    // Answers whatever comes, the handshake included, with a well-formed record of the wrong kind.
    wrong.reply = [](const CMessage&, const std::vector<uint8_t>&) -> std::optional<LoopbackGameServer::Reply> {
        return LoopbackGameServer::Answer(CPData_CheckConnectionAck(), 0, {});
    };
    LoopbackGameServer odd(wrong);
    auto oddClient = Client(odd, ENetIOType::Sync);
    Reports quiet;
    quiet.Install(*oddClient);
    EXPECT_FALSE(oddClient->Connect());
    EXPECT_TRUE(quiet.errors.empty());
}

TEST_F(LoopbackClient, ServerNoticesAndUnknownAnswers) {
    LoopbackGameServer::Options options;
    options.reply = [](const CMessage& request, const std::vector<uint8_t>&) -> std::optional<LoopbackGameServer::Reply> {
        const int64_t seq = request.SequenceNum();
        // The three branches answer three different requests, so one client meets an error notice,
        // a filter notice and an unknown record. The notices carry the request's own number, which
        // ties them to it.
        if (request.ProtocolID() == C2GSWebProtocol::PingReq) {
            CPData_NotifyErrorInfo notice;
            notice.ErrorCode = EEngineErrorCode::UNKNOWN;
            notice.ErrorMessage = "x";
            return LoopbackGameServer::Answer(notice, seq, {});
        }
        if (request.ProtocolID() == C2GSWebProtocol::AllowUnder16Req) {
            CPData_NotifyFilterErrorInfo notice;
            notice.ErrorCode = 1001;
            return LoopbackGameServer::Answer(notice, seq, {});
        }
        if (request.ProtocolID() == C2GSWebProtocol::AllowTargetedAdReq) {
            CMessage unknown;  // a content ID nobody registered
            unknown.SetSequenceNum(seq);
            // A ping can be built without a key, so this message needs no encryption.
            C2GSProtocolData::CPingReq ping;
            unknown.FromProtocolData(&ping, {});
            auto bytes = unknown.ToArray();
            // Index 8 is the lowest byte of the protocol ID, just after the 8 bytes of the
            // sequence number. The rest stays well formed, so only the ID is strange.
            bytes[8] = 0x55;  // protocol ID 10003029 (0x00 98 A3 55)
            CMessage patched(bytes);
            return LoopbackGameServer::Reply{200, patched.ToResponseBody(), "unknown", {}};
        }
        return std::nullopt;
    };
    LoopbackGameServer server(options);
    auto client = Client(server, ENetIOType::Async);
    Reports reports;
    reports.Install(*client);
    ASSERT_TRUE(client->Connect());
    client->SendAsync(C2GSProtocolData::CPingReq());
    client->SendAsync(C2GSProtocolData::CAllowUnder16Req());
    client->SendAsync(C2GSProtocolData::CAllowTargetedAdReq());
    // The three outcomes may come in different updates, so the wait asks for one of each kind.
    ASSERT_TRUE(PumpUntil(*client, [&] {
        std::lock_guard lock(reports.mutex);
        return !reports.errors.empty() && !reports.filters.empty() && !reports.sendingFailures.empty();
    }));
    EXPECT_EQ(reports.errors[0].first, EEngineErrorCode::UNKNOWN);
    EXPECT_EQ(reports.errors[0].second, "x");
    // The unknown record must not show up here as well; it is reported as a sending failure.
    EXPECT_EQ(reports.errors.size(), 1u);
    EXPECT_EQ(reports.filters[0], 1001);
    // The unknown answer is no answer to its request: that exchange failed.
    EXPECT_EQ(reports.sendingCodes[0], EEngineErrorCode::FAILED_PROCESS_MESSAGE);
    // The records were sent in the order 1, 2, 3, and the unknown answer went to the third.
    EXPECT_EQ(reports.sendingFailures[0].second, 3);
    EXPECT_TRUE(reports.received.empty()) << "nothing is queued";
}

TEST_F(LoopbackClient, ReauthenticationResendsTheSameRecordUnderItsOldNumber) {
    LoopbackGameServer::Options options;
    options.fault = LoopbackGameServer::Fault::Reauth;
    LoopbackGameServer server(options);
    auto client = Client(server, ENetIOType::Async);
    Reports reports;
    reports.Install(*client);
    ASSERT_TRUE(client->Connect());
    client->SendAsync(C2GSProtocolData::CLoadPlayerInfoReq());
    ASSERT_TRUE(PumpUntil(*client, [&] {
        std::lock_guard lock(reports.mutex);
        return !reports.received.empty();
    }));
    const auto seen = server.Requests();
    // Handshake, refused record, second handshake, and the record again.
    ASSERT_EQ(seen.size(), 4u);
    // This answer makes the client shake hands anew and send the record again without the owner's
    // help: Reports was installed without resending.
    EXPECT_EQ(seen[1].answer, "-204");
    EXPECT_EQ(seen[2].id, -100);
    EXPECT_EQ(seen[3].id, 10003003);
    EXPECT_EQ(seen[3].sequenceNum, 1);
    // The number is the old one, but the cookies are built afresh from the second handshake.
    EXPECT_EQ(seen[3].cookie, "PI=1; SI=S2; GS=2");
    // Pumped for and not read at once, because the count may drop after the handler has already
    // recorded the answer.
    EXPECT_TRUE(PumpUntil(*client, [&] { return client->ReSendCnt() == 0; })) << "a content answer resets the count";
}

TEST_F(LoopbackClient, ATimeOutReportsOnceAndItsLateCompletionNothing) {
    LoopbackGameServer::Options options;
    options.fault = LoopbackGameServer::Fault::Late;
    options.lateMs = 1500;
    LoopbackGameServer server(options);
    // The client gives up after 300 ms and the server answers after 1500 ms, so the answer arrives
    // when its exchange is long over.
    auto client = Client(server, ENetIOType::Async, 300);
    Reports reports;
    reports.Install(*client);
    ASSERT_TRUE(client->Connect());
    client->SendAsync(C2GSProtocolData::CLoadPlayerInfoReq());
    ASSERT_TRUE(PumpUntil(*client, [&] {
        std::lock_guard lock(reports.mutex);
        return !reports.timeOuts.empty();
    }));
    EXPECT_EQ(reports.timeOuts[0], 1);
    // A timed-out exchange must not keep the client busy, even though the server has still to
    // answer it.
    EXPECT_TRUE(PumpUntil(*client, [&] { return client->IsIdle(); }));
    // A newer exchange goes on while the late one completes.
    client->SendAsync(C2GSProtocolData::CPingReq());
    // The condition is never true, so this pumps for the full 2500 ms, long enough for the late
    // answer to come in and do harm if it could.
    PumpUntil(*client, [] { return false; }, std::chrono::milliseconds(2500));
    std::lock_guard lock(reports.mutex);
    // One for the first record and one for the ping, which the same server also answers late.
    EXPECT_EQ(reports.timeOuts.size(), 2u);
    EXPECT_TRUE(reports.received.empty());
    EXPECT_TRUE(reports.sendingFailures.empty());
    EXPECT_TRUE(reports.errors.empty());
}

TEST_F(LoopbackClient, HttpFailuresAreResentWithinTheBudget) {
    LoopbackGameServer::Options options;
    options.fault = LoopbackGameServer::Fault::Http500;
    // With a budget of 2 the record is sent three times and fails three times. The third retry is
    // refused without being sent, which makes the fourth failure.
    options.budget = 2;
    LoopbackGameServer server(options);
    auto client = Client(server, ENetIOType::Async);
    Reports reports;
    reports.Install(*client, true);
    ASSERT_TRUE(client->Connect());
    client->SendAsync(C2GSProtocolData::CLoadPlayerInfoReq());
    ASSERT_TRUE(PumpUntil(*client, [&] {
        std::lock_guard lock(reports.mutex);
        return reports.sendingFailures.size() >= 4;
    }));
    // Pumps a little longer so that a fifth failure, if there were one, would show up.
    PumpUntil(*client, [] { return false; }, std::chrono::milliseconds(200));
    std::lock_guard lock(reports.mutex);
    ASSERT_EQ(reports.sendingFailures.size(), 4u);
    EXPECT_EQ(reports.sendingFailures[3].first, "Failed to resend message. ReSenCnt:2, MaxReSendCnt:2");
    // Resends keep number 1, and the refusal names it too.
    for (const auto& failure : reports.sendingFailures) EXPECT_EQ(failure.second, 1);
    EXPECT_EQ(server.Requests().size(), 4u) << "handshake, the record and two resends";
}

TEST_F(LoopbackClient, EmptyAnswersAndConnectionChecks) {
    LoopbackGameServer::Options options;
    options.fault = LoopbackGameServer::Fault::Empty;
    LoopbackGameServer server(options);
    auto client = Client(server, ENetIOType::Async);
    Reports reports;
    reports.Install(*client);
    ASSERT_TRUE(client->Connect());
    client->SendAsync(C2GSProtocolData::CLoadPlayerInfoReq());
    client->CheckConnectionAsync();
    ASSERT_TRUE(PumpUntil(*client, [&] {
        std::lock_guard lock(reports.mutex);
        return !reports.checks.empty();
    }));
    EXPECT_TRUE(reports.checks[0]);
    EXPECT_TRUE(reports.received.empty()) << "L = 0 carries no message";
    EXPECT_TRUE(reports.errors.empty());
    // A second wait, since the check's result and the record's failure may come in different
    // updates.
    ASSERT_TRUE(PumpUntil(*client, [&] {
        std::lock_guard lock(reports.mutex);
        return !reports.sendingFailures.empty();
    }));
    EXPECT_EQ(reports.sendingCodes[0], EEngineErrorCode::FAILED_PROCESS_MESSAGE) << "a request owed an answer got none";
    EXPECT_EQ(reports.sendingFailures[0].second, 1);

    // This client has not connected: a connection check needs no handshake first.
    auto nowhere = CNetClient::Create(ENetIOType::Async, "http://127.0.0.1:1/HandlingMessage.aspx", 500, ECryptographicKeySize::KS256);
    Reports failed;
    failed.Install(*nowhere);
    nowhere->CheckConnectionAsync();
    ASSERT_TRUE(PumpUntil(*nowhere, [&] {
        std::lock_guard lock(failed.mutex);
        return !failed.checks.empty();
    }));
    EXPECT_FALSE(failed.checks[0]);
    // A failed check is told as false to its own handler and is not a sending failure, so an owner
    // that resends failed records has nothing to resend.
    EXPECT_TRUE(failed.sendingFailures.empty());
}

TEST_F(LoopbackClient, TwoSendersDuringRepeatedReauthentication) {
    LoopbackGameServer::Options options;
    options.fault = LoopbackGameServer::Fault::Reauth;
    // New handshakes are forced again and again while records are under way. The large budget
    // keeps the resend count from ending the test early.
    options.reauthEvery = 3;
    options.budget = 1000;
    LoopbackGameServer server(options);
    auto client = Client(server, ENetIOType::Async);
    Reports reports;
    reports.Install(*client);
    ASSERT_TRUE(client->Connect());
    std::atomic<bool> pumping{true};
    // One thread alone pumps, while two others send; this checks that numbering and key changes
    // hold up between them.
    std::thread pump([&] {
        while (pumping) {
            const uint64_t seen = client->WorkVersion();
            if (!client->Update()) client->WaitForWork(seen, std::chrono::milliseconds(5));
        }
    });
    auto sender = [&] {
        C2GSProtocolData::CLoginReq login;  // encrypted: a re-handshake changes the key meanwhile
        login.Login = API::Shared::CLoginInfo();
        for (int i = 0; i < 20; ++i) client->SendAsync(login);
    };
    std::thread a(sender), b(sender);
    a.join();
    b.join();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
        {
            // The lock covers the size check and not the sleep, so the pump's handlers can record
            // answers in the meantime.
            std::lock_guard lock(reports.mutex);
            if (reports.received.size() >= 40) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pumping = false;
    // Joined before the lock below is taken: a pump waiting for the mutex inside a handler would
    // otherwise never end, and neither would the join.
    pump.join();
    std::lock_guard lock(reports.mutex);
    EXPECT_EQ(reports.received.size(), 40u);
    // The text after << is evaluated only when the check fails, so errors[0] is not touched on an
    // empty vector.
    EXPECT_TRUE(reports.errors.empty()) << reports.errors[0].second;
    EXPECT_TRUE(reports.sendingFailures.empty()) << reports.sendingFailures[0].first;
    EXPECT_TRUE(reports.timeOuts.empty());
    // A set drops repeats, so 40 entries mean 40 different numbers. Together with the 40 received
    // records, no answer was lost or delivered twice.
    std::set<int64_t> answered;
    for (const auto& seen : server.Requests())
        if (seen.id == 10000002 && seen.answer == "10010002") answered.insert(seen.sequenceNum);
    EXPECT_EQ(answered.size(), 40u) << "every number answered once";
}

// An answer that is not its request's (another sequence number or protocol), or that does not
// decode whole, fails the exchange: the owner resends within the budget, then hears
// OVER_RESEND_COUNT. The request ends in exactly that one failure, nothing else.
TEST_F(LoopbackClient, AnswersNotTiedToTheirRequestFailTheExchange) {
    using Reply = LoopbackGameServer::Reply;
    using Fault = std::function<Reply(const CMessage& request, const std::vector<uint8_t>& key)>;
    // Builds a correct, encrypted answer for the given number, so that the faults made from it
    // differ from a good answer in one respect.
    const auto playerInfo = [](int64_t seq, const std::vector<uint8_t>& key) {
        GS2CProtocolData::CLoadPlayerInfoAck ack;
        ack.PlayerInfo = API::Shared::CPlayerInfo{3, 1200, {}, "Cat"};
        CMessage message;
        message.SetSequenceNum(seq);
        message.FromProtocolData(&ack, key);
        return message;
    };
    // Puts the 4-byte length in front, taken from the bytes as they are now, so the frame is right
    // even if the message inside is damaged. memcpy uses the machine's byte order, which must be
    // the little-endian one of the protocol.
    const auto framed = [](std::vector<uint8_t> bytes) {
        std::vector<uint8_t> body(4);
        const auto size = static_cast<int32_t>(bytes.size());
        std::memcpy(body.data(), &size, 4);
        body.insert(body.end(), bytes.begin(), bytes.end());
        return Reply{200, body, "fault", {}};
    };
    const std::vector<std::pair<std::string, Fault>> faults = {
        {"a replayed connection-check answer",
         [](const CMessage&, const std::vector<uint8_t>&) { return LoopbackGameServer::Answer(CPData_CheckConnectionAck(), 0, {}); }},
        {"a replayed handshake answer",
         [](const CMessage&, const std::vector<uint8_t>&) { return LoopbackGameServer::Answer(CPData_AuthAck(), 0, {}); }},
        {"the answer of an earlier sequence number",
         [&](const CMessage& r, const std::vector<uint8_t>& key) { return framed(playerInfo(r.SequenceNum() - 1, key).ToArray()); }},
        {"another request's answer",
         [](const CMessage& r, const std::vector<uint8_t>& key) {
             // The number is right here, so only the kind of answer can give it away.
             return LoopbackGameServer::Answer(GS2CProtocolData::CLoadMailBoxAck(), r.SequenceNum(), key);
         }},
        {"a body cut inside the message",
         [&](const CMessage& r, const std::vector<uint8_t>& key) {
             Reply reply{200, playerInfo(r.SequenceNum(), key).ToResponseBody(), "cut", {}};
             // Cut after framing: the length in front still promises five bytes more than the body
             // has.
             reply.body.resize(reply.body.size() - 5);
             return reply;
         }},
        {"a data length past the bytes",
         [&](const CMessage& r, const std::vector<uint8_t>& key) {
             auto bytes = playerInfo(r.SequenceNum(), key).ToArray();
             // Cut before framing: the outer length is right, and the data length inside the
             // message is five too large.
             bytes.resize(bytes.size() - 5);
             return framed(bytes);
         }},
        {"a 44-byte answer declaring 16 MB of data",
         [&](const CMessage& r, const std::vector<uint8_t>& key) {
             auto bytes = playerInfo(r.SequenceNum(), key).ToArray();
             // 40 bytes and the 4-byte length in front make 44.
             bytes.resize(40);
             const int32_t huge = 16 << 20;
             // The data length stands at 13, after 8 bytes of number, 4 of protocol ID and 1 of
             // option. It now claims 16,777,216 bytes, and the client must refuse that instead of
             // waiting for them or reading past the end.
             std::memcpy(bytes.data() + 13, &huge, 4);
             return framed(bytes);
         }},
        {"data that does not decrypt",
         [&](const CMessage& r, const std::vector<uint8_t>& key) {
             auto bytes = playerInfo(r.SequenceNum(), key).ToArray();
             bytes.pop_back();  // no whole cipher block any more
             // The header takes 17 bytes, the 13 before the length and its own 4. With the length
             // corrected, only the broken cipher block is left to find.
             const auto length = static_cast<int32_t>(bytes.size() - 17);
             std::memcpy(bytes.data() + 13, &length, 4);
             return framed(bytes);
         }},
        {"no message", [](const CMessage&, const std::vector<uint8_t>&) { return Reply{200, {0, 0, 0, 0}, "empty", {}}; }},
    };
    for (const auto& [name, fault] : faults) {
        // Adds the name of the fault to a failed check, since the same lines run for all of them.
        SCOPED_TRACE(name);
        LoopbackGameServer::Options options;
        options.budget = 2;
        options.reply = [&fault](const CMessage& request, const std::vector<uint8_t>& key) -> std::optional<Reply> {
            // The handshake gets its usual answer; without a shared key the faults could not be
            // built.
            if (request.ProtocolID() != C2GSWebProtocol::LoadPlayerInfoReq) return std::nullopt;
            return fault(request, key);
        };
        // A fresh server and client for each fault, so numbering starts at 1 and the resend count
        // at 0.
        LoopbackGameServer server(options);
        auto client = Client(server, ENetIOType::Async);
        Reports reports;
        reports.Install(*client, true);
        ASSERT_TRUE(client->Connect());
        client->SendAsync(C2GSProtocolData::CLoadPlayerInfoReq());
        ASSERT_TRUE(PumpUntil(*client, [&] {
            std::lock_guard lock(reports.mutex);
            return reports.sendingFailures.size() >= 4;
        }));
        // Leaves time for a surplus report or resend to appear before the counts are checked.
        PumpUntil(*client, [] { return false; }, std::chrono::milliseconds(100));
        std::lock_guard lock(reports.mutex);
        ASSERT_EQ(reports.sendingCodes.size(), 4u);
        // The first sending and its two resends fail on the answer; the fourth report is the
        // refused retry.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(reports.sendingCodes[i], EEngineErrorCode::FAILED_PROCESS_MESSAGE) << reports.sendingFailures[i].first;
        EXPECT_EQ(reports.sendingCodes[3], EEngineErrorCode::OVER_RESEND_COUNT);
        EXPECT_LT(reports.sendingFailures[0].first.size(), 200u) << "no dump of the answer";
        for (const auto& failure : reports.sendingFailures) EXPECT_EQ(failure.second, 1);
        EXPECT_TRUE(reports.received.empty());
        EXPECT_TRUE(reports.errors.empty()) << reports.errors[0].second;
        // The replayed connection-check answer must not pass for the result of a check that was
        // not asked for.
        EXPECT_TRUE(reports.checks.empty());
        EXPECT_EQ(server.Requests().size(), 4u) << "handshake, the record and two resends";
    }
}

// A server that is made and dropped before its thread starts listening still ends: a stop that
// comes first must not be lost (the test would wait for ever).
TEST(LoopbackGameServerLife, AServerNeverAskedEndsAtOnce) {
    // The server is made and destroyed within one turn, and the loop repeats this because the
    // order of the two threads varies. There is nothing to compare: the test passes by coming to
    // an end.
    for (int i = 0; i < 50; ++i) LoopbackGameServer unused;
}
