/*
 * Exercises protocol discovery, in which a registry takes in modules made of definers, handlers
 * and records. Each test builds its own registries, so nothing registered here reaches another
 * test. One test compares the texts of discovery failures, the other the lookups after the game's
 * and the library's modules are both loaded.
 */
#include <gtest/gtest.h>

#include "online/gameclient/CWebClientManager.h"
#include "online/gameclient/WebProtocol.h"
#include "online/webengine/CNetClient.h"
#include "online/webengine/CProtocolMethodManager.h"

using namespace YARQ::WebEngine::NetworkCommon;

namespace {

// Has no protocol ID of its own, so ProtocolID() gives None.
struct Unattributed : CProtocolRecord<Unattributed> {
    static constexpr auto Fields() { return engine::FieldList(); }
};

// Feeds the modules in order to one fresh registry, so a clash between two of them shows up.
// Returns the exception's text, or "" when discovery succeeds.
std::string DiscoveryFailure(const std::vector<ProtocolModule>& modules) {
    CProtocolMethodManager registry;
    try {
        for (const auto& m : modules) registry._DiscoverProtocol(m);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(Registry, DiscoveryFailuresAndTheirTexts) {
    ProtocolModule game = API::WebClient::CWebClientManager::GameModule();
    ProtocolModule twice;
    twice.definers = {{"C2GSWebProtocol", "LoginReq", API::WebProtocol::C2GSWebProtocol::LoginReq}};
    EXPECT_EQ(DiscoveryFailure({game, twice}), "Duplicate protocol. ID:10000002, Name:C2GSWebProtocol.LoginReq");

    ProtocolModule undeclared;
    // ID 77 has a handler but no definer in this module, which is what discovery must refuse.
    undeclared.handlers = {{static_cast<EProtocolID>(77), [](IProtocolMethodHandler&, const std::shared_ptr<CProtocolData>&) {}}};
    EXPECT_EQ(DiscoveryFailure({undeclared}), "Not exists protocol. ID:77");

    ProtocolModule notConstant;
    notConstant.definers = {{"Definer", "Field", static_cast<EProtocolID>(5), false}};
    EXPECT_NE(DiscoveryFailure({notConstant}), "");

    CProtocolMethodManager registry;
    registry.Initialize(game);
    try {
        registry.Initialize(game);
        FAIL() << "a second discovery repeats every ID";
    } catch (const std::exception& e) {
        // Initialize puts its own prefix before the discovery text, unlike the direct
        // _DiscoverProtocol calls above.
        EXPECT_EQ(std::string(e.what()),
                  "Failed to initialize CProtocolMethodManager. Exception:Duplicate protocol. ID:10000002, Name:C2GSWebProtocol.LoginReq");
    }
}

TEST(Registry, LookupsAndUnattributedRecords) {
    CProtocolMethodManager registry;
    ProtocolModule game = API::WebClient::CWebClientManager::GameModule();
    game.records.push_back(RecordEntry<Unattributed>());
    registry._DiscoverProtocol(game);
    registry._DiscoverProtocol(YARQ::WebEngine::NetClient::CNetClient::LibraryModule());
    EXPECT_EQ(Unattributed().ProtocolID(), EProtocolID::None);
    // The record without an ID was in the module's list, yet it must not become findable under
    // None.
    EXPECT_EQ(registry.FindProtocolType(EProtocolID::None), nullptr);
    // A known ID need not have a handler, so a null method info is a normal answer.
    EXPECT_EQ(registry.FindProtocolMethodInfo(S2CSystemProtocol::AuthAck), nullptr);
    EXPECT_NE(registry.FindProtocolMethodInfo(S2CSystemProtocol::NotifyReTryAuth), nullptr);
    ASSERT_NE(registry.FindProtocolType(API::WebProtocol::GS2CWebProtocol::LoginAck), nullptr);
    EXPECT_EQ(registry.FindProtocolType(API::WebProtocol::GS2CWebProtocol::LoginAck)->typeName, "CLoginAck");
    EXPECT_EQ(registry.ProtocolIDs().size(), 22u + 7u);
    // A second discovery fails on the first repeated ID.
    EXPECT_THROW(registry._DiscoverProtocol(game), std::runtime_error);
}
