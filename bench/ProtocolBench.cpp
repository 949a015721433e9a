// The web-protocol client's costs: building an encrypted login message, decoding a 4 KiB
// encrypted and compressed answer, a key pair with its shared key, and asynchronous round
// trips against the loopback game server.
#include <benchmark/benchmark.h>

#include "online/gameclient/C2GSProtocolData.h"
#include "online/gameclient/CWebClientManager.h"
#include "online/gameclient/GS2CProtocolData.h"
#include "online/webengine/CCryptographicKey.h"
#include "online/webengine/CMessage.h"
#include "online/webengine/CNetClient.h"
#include "support/LoopbackGameServer.h"

using namespace YARQ::WebEngine::NetworkCommon;
using namespace API::WebProtocol;

namespace {

// Parentheses matter here: they make 24 equal bytes, where braces would make a vector of two.
// FourKiBAnswer encrypts with this key and the decoding benchmark must use the same one.
const std::vector<uint8_t> kKey(24, 0x42);

C2GSProtocolData::CLoginReq Login() {
    // The values are matched by position, so a change to the order of CLoginInfo's members must be
    // repeated here.
    C2GSProtocolData::CLoginReq login;
    login.Login = API::Shared::CLoginInfo{1234567, "access-key", EStoreType::AOS, "1.01.01.000004", "push", "en", "en",
                                          99, "device", "14", std::nullopt};
    return login;
}

std::vector<uint8_t> FourKiBAnswer() {
    GS2CProtocolData::CRefreshRankingInfoAck ack;
    API::Shared::CRankingRewardInfo reward;
    // Sixteen records of roughly 256 bytes each make up the 4 KiB.
    for (int i = 0; i < 16; ++i)  // about 4 KiB of record
        reward.RankingRecordInfos.push_back({API::Shared::CPlayerRankingInfo{i}, i, 1000 + i, "Player" + std::to_string(i),
                                             "KR", 5000 - i, API::Shared::CItem{API::Shared::EItemType::Gold, i, 10}});
    ack.PlayerRankingRewardInfo = reward;
    CMessage message;
    message.SetSequenceNum(1);
    message.FromProtocolData(&ack, kKey);
    return message.ToResponseBody();
}

void BM_LoginReqToEncryptedMessage(benchmark::State& state) {
    // Filled once outside the loop, so the time covers building the message and not the record.
    const auto login = Login();
    for (auto _ : state) {
        CMessage message;
        message.SetSequenceNum(1);
        message.FromProtocolData(&login, kKey);
        benchmark::DoNotOptimize(message.ToArray());
    }
}
BENCHMARK(BM_LoginReqToEncryptedMessage)->Unit(benchmark::kMicrosecond);

void BM_DecodeFourKiBEncryptedCompressedAnswer(benchmark::State& state) {
    API::WebClient::CWebClientManager::InitializeProtocols();
    const auto body = FourKiBAnswer();
    size_t plain = 0;
    for (auto _ : state) {
        auto message = CMessage::FromResponseBody(body);
        auto record = message->ToProtocolData(kKey);
        // This serialises the record again inside the timed loop, so the reported time includes
        // it. The size is that of the record before compression and encryption.
        plain = record->Serialize().size();
        benchmark::DoNotOptimize(record);
    }
    state.counters["record_bytes"] = static_cast<double>(plain);
}
BENCHMARK(BM_DecodeFourKiBEncryptedCompressedAnswer)->Unit(benchmark::kMicrosecond);

void BM_KS256KeyPairAndSharedKey(benchmark::State& state) {
    // The peer's pair is made once; an iteration pays for one new pair and one side of the key
    // agreement, which needs only the peer's public key.
    CCryptographicKey peer(ECryptographicKeySize::KS256);
    for (auto _ : state) {
        CCryptographicKey key(ECryptographicKeySize::KS256);
        key.GenerateSharedKey(peer.PublicKey());
        benchmark::DoNotOptimize(key.SharedKey());
    }
}
BENCHMARK(BM_KS256KeyPairAndSharedKey)->Unit(benchmark::kMicrosecond);

void BM_ThousandAsyncRoundTrips(benchmark::State& state) {
    API::WebClient::CWebClientManager::InitializeProtocols();
    LoopbackGameServer server;
    using YARQ::WebEngine::NetClient::CNetClient;
    for (auto _ : state) {
        // A new client per iteration puts the handshake into the measured time along with the
        // 1,000 round trips.
        auto client = CNetClient::Create(YARQ::WebEngine::NetClient::ENetIOType::Async,
                                         server.BaseUrl() + "/HandlingMessage.aspx", 5000, ECryptographicKeySize::KS256);
        int received = 0;
        // Set before connecting, so that no answer can arrive without a handler to count it.
        client->ReceivedProtocolHandler = [&](const CNetClient::Record&) { ++received; };
        if (!client->Connect()) state.SkipWithError("no handshake");
        for (int i = 0; i < 1000; ++i) client->SendAsync(C2GSProtocolData::CLoadPlayerInfoReq());
        while (received < 1000) {
            // The version is read before Update, so work that arrives between a fruitless Update
            // and the wait shows as a newer version and need not be slept through. The 5 ms limit
            // bounds a single wait in any case.
            const uint64_t seen = client->WorkVersion();
            if (!client->Update()) client->WaitForWork(seen, std::chrono::milliseconds(5));
        }
    }
}
// An iteration is 1,000 trips, so a result in milliseconds reads directly as microseconds per
// trip: 50 ms means 50 us, with the handshake spread over them.
BENCHMARK(BM_ThousandAsyncRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
