#pragma once
#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "online/gameclient/C2GSProtocolData.h"
#include "online/gameclient/GS2CProtocolData.h"
#include "online/webengine/CDiffieHellman.h"
#include "online/webengine/CMessage.h"
#include "online/webengine/SystemProtocols.h"
#include "support/LoopbackServer.h"

// A game server on a free loopback port speaking the protocol byte for byte: the handshake
// (peer, session, its own key pair, a resend budget, a cookie of its own), the connection
// check, and answers to CLoginReq, CLoadPlayerInfoReq (encrypted) and CRefreshRankingInfoReq
// (encrypted and compressed). A fault mode or a test's own reply hook changes the answers.
// Every request is recorded and logged as "<id> seq <n> opt <bits> cookie <header or -> ->
// <answer id or status>". The protocol registry must hold the game's module.
class LoopbackGameServer {
public:
    enum class Fault { None, Reauth, Http500, Empty, Late };
    struct Reply {
        int status = 200;
        std::vector<uint8_t> body;
        std::string label;  // what the log line shows after "->"
        std::string setCookie;
    };
    struct Options {
        Fault fault = Fault::None;
        int32_t peer = 1;
        int32_t budget = 3;
        int lateMs = 20000;
        // Reauth: every Nth content request is answered with the re-authentication notice
        // (0: only the first one).
        int reauthEvery = 0;
        // A test's own answer to a request (given the request and its session key), instead
        // of the usual one.
        std::function<std::optional<Reply>(const YARQ::WebEngine::NetworkCommon::CMessage&, const std::vector<uint8_t>& key)> reply;
    };
    struct Seen {
        int32_t id;
        int64_t sequenceNum;
        int32_t option;
        std::string cookie;
        std::string answer;
    };

    LoopbackGameServer();
    explicit LoopbackGameServer(Options options) : m_options(std::move(options)) {
        m_server.emplace([this](httplib::Server& server) {
            server.Post("/HandlingMessage.aspx",
                        [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
        });
    }
    ~LoopbackGameServer() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_stopped.notify_all();
        m_server.reset();  // stops it and waits for its thread, before the state its handler reads goes
    }
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

    int port() const { return m_server->port(); }
    // The base address the client is started with.
    std::string BaseUrl() const { return m_server->Url(""); }
    std::vector<Seen> Requests() const {
        std::lock_guard lock(m_mutex);
        return m_seen;
    }
    void SetLog(std::function<void(const std::string&)> log) {
        std::lock_guard lock(m_mutex);
        m_log = std::move(log);
    }

    static std::vector<uint8_t> Body(const YARQ::WebEngine::NetworkCommon::CMessage& message) {
        return message.ToResponseBody();
    }
    // The answer message of a record, numbered like the request, under the session key.
    static Reply Answer(const YARQ::WebEngine::NetworkCommon::CProtocolData& record, int64_t sequenceNum,
                        const std::vector<uint8_t>& key) {
        YARQ::WebEngine::NetworkCommon::CMessage message;
        message.SetSequenceNum(sequenceNum);
        message.FromProtocolData(&record, key);
        return {200, message.ToResponseBody(), std::to_string(static_cast<int32_t>(record.ProtocolID())), {}};
    }

private:
    using CMessage = YARQ::WebEngine::NetworkCommon::CMessage;

    static std::string Cookie(const std::string& header, const std::string& name) {
        size_t at = 0;
        while (at < header.size()) {
            size_t end = header.find(';', at);
            if (end == std::string::npos) end = header.size();
            std::string pair = header.substr(at, end - at);
            while (!pair.empty() && pair.front() == ' ') pair.erase(0, 1);
            if (pair.rfind(name + "=", 0) == 0) return pair.substr(name.size() + 1);
            at = end + 1;
        }
        return {};
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        namespace NC = YARQ::WebEngine::NetworkCommon;
        const std::string cookie = req.has_header("Cookie") ? req.get_header_value("Cookie") : "";
        Seen seen{0, 0, 0, cookie.empty() ? "-" : cookie, ""};
        Reply reply;
        try {
            CMessage request(std::span(reinterpret_cast<const uint8_t*>(req.body.data()), req.body.size()));
            seen.id = static_cast<int32_t>(request.ProtocolID());
            seen.sequenceNum = request.SequenceNum();
            seen.option = request.Option();
            reply = Respond(request, cookie);
        } catch (const std::exception&) {
            reply = {400, {}, "400", {}};
        }
        if (reply.label.empty()) reply.label = std::to_string(reply.status);
        seen.answer = reply.label;
        std::function<void(const std::string&)> log;
        {
            std::lock_guard lock(m_mutex);
            m_seen.push_back(seen);
            log = m_log;
        }
        if (log)
            log(std::to_string(seen.id) + " seq " + std::to_string(seen.sequenceNum) + " opt " +
                std::to_string(seen.option) + " cookie " + seen.cookie + " -> " + seen.answer);
        res.status = reply.status;
        if (!reply.setCookie.empty()) res.set_header("Set-Cookie", reply.setCookie);
        res.set_content(std::string(reply.body.begin(), reply.body.end()), "application/octet-stream");
    }

    Reply Respond(CMessage& request, const std::string& cookie) {
        namespace NC = YARQ::WebEngine::NetworkCommon;
        namespace GS = API::WebProtocol::GS2CProtocolData;
        namespace CS = API::WebProtocol::C2GSProtocolData;
        const auto id = request.ProtocolID();
        std::vector<uint8_t> key;
        {
            std::lock_guard lock(m_mutex);
            auto it = m_sessionKeys.find(Cookie(cookie, "SI"));
            if (it != m_sessionKeys.end()) key = it->second;
        }
        if (m_options.reply)
            if (auto own = m_options.reply(request, key)) return *own;
        if (id == NC::C2SSystemProtocol::AuthReq) return Handshake(request);
        if (id == NC::C2SSystemProtocol::CheckConnectionReq) return Answer(NC::CPData_CheckConnectionAck(), 0, {});
        int contentCount = 0;
        {
            std::lock_guard lock(m_mutex);
            contentCount = ++m_contentRequests;
        }
        switch (m_options.fault) {
            case Fault::Http500: return {500, {}, "500", {}};
            case Fault::Empty: return {200, {0, 0, 0, 0}, "200", {}};
            case Fault::Reauth: {
                const bool notice = m_options.reauthEvery > 0 ? contentCount % m_options.reauthEvery == 0 : contentCount == 1;
                if (notice) return Answer(NC::CPData_NotifyReTryAuth(), request.SequenceNum(), {});
                break;
            }
            case Fault::Late: {
                std::unique_lock lock(m_mutex);
                m_stopped.wait_for(lock, std::chrono::milliseconds(m_options.lateMs), [this] { return m_stopping; });
                break;
            }
            case Fault::None: break;
        }
        auto record = Decode(request, key);
        if (!record) throw std::runtime_error("no record");
        const int64_t seq = request.SequenceNum();
        if (id == API::WebProtocol::C2GSWebProtocol::LoginReq) {
            GS::CLoginAck ack;
            const auto& login = dynamic_cast<const CS::CLoginReq&>(*record).Login;
            ack.PID = login ? login->PID : 0;
            ack.AccessKey = "loopback";
            ack.NickName = "Cat";
            ack.CountyCode = "KR";
            return Answer(ack, seq, key);
        }
        if (id == API::WebProtocol::C2GSWebProtocol::LoadPlayerInfoReq) {
            GS::CLoadPlayerInfoAck ack;
            ack.PlayerInfo = API::Shared::CPlayerInfo{3, 1200, {{API::Shared::EItemType::Gold, 1, 50}}, "Cat"};
            ack.PrevLoginSyncronizationID = 7;
            return Answer(ack, seq, key);
        }
        if (id == API::WebProtocol::C2GSWebProtocol::RefreshRankingInfoReq) {
            GS::CRefreshRankingInfoAck ack;
            ack.RankingType = dynamic_cast<const CS::CRefreshRankingInfoReq&>(*record).RankingType;
            ack.RankingSeasonInfo = API::Shared::CRankingSeasonInfo{ack.RankingType, 4, 3600, engine::DateTime(638000000000000000),
                                                                    API::Shared::ERankingSeasonState::Running, 2};
            ack.ChampionLeagueStage = {{1, 10}, {2, 20}};
            API::Shared::CRankingRewardInfo reward{ack.RankingType, 1, {}};
            for (int i = 0; i < 40; ++i)
                reward.RankingRecordInfos.push_back({API::Shared::CPlayerRankingInfo{i}, i + 1, 1000 + i,
                                                     "Player" + std::to_string(i), "KR", 99999 - i, std::nullopt});
            ack.PlayerRankingRewardInfo = std::move(reward);
            return Answer(ack, seq, key);
        }
        NC::CPData_NotifyErrorInfo notice;
        notice.ErrorCode = NC::EEngineErrorCode::UNKNOWN;
        notice.ErrorMessage = "unsupported protocol " + std::to_string(static_cast<int32_t>(id));
        return Answer(notice, seq, {});
    }

    // A message queued before a re-handshake was encrypted under an older session's key: the
    // session's own key is tried first, then the others. `key` becomes the one that fitted,
    // so the answer is encrypted under it.
    std::shared_ptr<YARQ::WebEngine::NetworkCommon::CProtocolData> Decode(const CMessage& request, std::vector<uint8_t>& key) {
        std::vector<std::vector<uint8_t>> keys{key};
        {
            std::lock_guard lock(m_mutex);
            for (auto it = m_sessionKeys.rbegin(); it != m_sessionKeys.rend(); ++it) keys.push_back(it->second);
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            try {
                CMessage copy(request);
                // A wrong key can still end in valid padding; its garbage rarely reads as a record.
                auto record = copy.ToProtocolData(keys[i]);
                if (!record) throw std::runtime_error("no record");
                key = keys[i];
                return record;
            } catch (const std::exception&) {
                if (i + 1 == keys.size()) throw;
            }
        }
        return nullptr;
    }

    Reply Handshake(CMessage& request) {
        namespace NC = YARQ::WebEngine::NetworkCommon;
        auto record = std::dynamic_pointer_cast<NC::CPData_AuthReq>(request.ToProtocolData({}));
        if (!record) throw std::runtime_error("no handshake record");
        NC::CDiffieHellman pair(256);
        pair._DeriveSharedKey(record->PublicKey);
        NC::CPData_AuthAck ack;
        ack.PeerID = static_cast<NC::EPeerID>(m_options.peer);
        ack.PublicKey = pair.PublicKey();
        ack.MaxReSendCnt = m_options.budget;
        int session = 0;
        {
            std::lock_guard lock(m_mutex);
            session = ++m_sessions;
            ack.SessionID = "S" + std::to_string(session);
            m_sessionKeys[ack.SessionID] = pair.SharedKey();
        }
        Reply reply = Answer(ack, 0, {});
        reply.setCookie = "GS=" + std::to_string(session) + "; Path=/";
        return reply;
    }

    Options m_options;
    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::vector<Seen> m_seen;
    std::function<void(const std::string&)> m_log;
    std::map<std::string, std::vector<uint8_t>> m_sessionKeys;
    int m_sessions = 0;
    int m_contentRequests = 0;
    std::optional<LoopbackServer> m_server;  // last: it ends first, while the state above is there
};

inline LoopbackGameServer::LoopbackGameServer() : LoopbackGameServer(Options()) {}
