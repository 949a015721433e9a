/*
 * Pins down the byte layout of a message and how it carries protocol records. A record goes in
 * through FromProtocolData, becomes bytes through ToArray, and returns through a CMessage built
 * from those bytes and ToProtocolData. The fixture registers the game's protocols beforehand.
 * Further cases cover missing keys, damaged response bodies and the resend count kept beside a
 * message.
 */
#include <gtest/gtest.h>

#include "Bytes.h"
#include "ProtocolFixture.h"
#include "online/gameclient/C2GSProtocolData.h"
#include "online/gameclient/GS2CProtocolData.h"
#include "online/webengine/CMessage.h"
#include "online/webengine/CSendingMessage.h"

using namespace YARQ::WebEngine::NetworkCommon;
using namespace API::WebProtocol;

TEST_F(ProtocolFixture, MessageWithoutDataIsSeventeenBytes) {
    CMessage m;
    m.SetSequenceNum(2);
    EXPECT_EQ(m.Size(), 17);
    // Eight bytes of sequence number, four of protocol ID, one of options and four of data length
    // make 17, with each number stored lowest byte first.
    EXPECT_EQ(m.ToArray(), Hex("0200000000000000 00000000 00 00000000"));
    m.DropHeader();
    EXPECT_EQ(m.SequenceNum(), INT64_MIN);
    EXPECT_TRUE(m.ToArray().empty());
}

TEST_F(ProtocolFixture, OptionsFollowTheRecordFlags) {
    const std::vector<uint8_t> key(24, 7);
    CMessage plain;
    C2GSProtocolData::CLoadPlayerInfoReq load;
    plain.FromProtocolData(&load, {});
    EXPECT_EQ(plain.Option(), 0);
    EXPECT_EQ(*plain.Data(), Hex("00 00"));

    CMessage both;
    GS2CProtocolData::CRefreshRankingInfoAck refresh;
    both.FromProtocolData(&refresh, key);
    EXPECT_EQ(both.Option(), 3);
    CMessage back(both.ToArray());
    auto record = std::dynamic_pointer_cast<GS2CProtocolData::CRefreshRankingInfoAck>(back.ToProtocolData(key));
    ASSERT_TRUE(record);

    CMessage::CHeader header;
    EXPECT_TRUE(header.IsExistOption(CMessage::None));
    header.AddOption(CMessage::Encrypt);
    // A combined query needs both bits set, so Encrypt alone does not satisfy it.
    EXPECT_FALSE(header.IsExistOption(CMessage::Encrypt | CMessage::Compress));
    header.AddOption(CMessage::Compress);
    EXPECT_TRUE(header.IsExistOption(CMessage::Encrypt | CMessage::Compress));
}

TEST_F(ProtocolFixture, EncryptedMessagesNeedAKey) {
    CMessage m;
    C2GSProtocolData::CLoginReq login;
    try {
        m.FromProtocolData(&login, {});
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Failed ProtocolData to Message - Invalid SharedKey");
    }
    // The same object is reused, so a refused conversion must leave it able to take the record
    // again.
    m.FromProtocolData(&login, std::vector<uint8_t>(24, 1));
    try {
        m.ToProtocolData({});
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Failed Message to ProtocolData - Invalid SecretKey");
    }
}

TEST_F(ProtocolFixture, ResponseBodies) {
    EXPECT_FALSE(CMessage::FromResponseBody(Hex("00000000")));
    EXPECT_FALSE(CMessage::FromResponseBody(Hex("FFFFFFFF 00")));
    EXPECT_THROW(CMessage(std::vector<uint8_t>{}), std::invalid_argument);
    // Lengths past the bytes received are refused before anything is allocated for them.
    const std::vector<uint8_t> cut[] = {
        Hex("20000000 0100"),                                              // a message length
        Hex("FFFFFF7F"),                                                   // 2 GiB announced
        Hex("1B000000 0100000000000000 A3969800 01 00000001 00112233445566778899"),  // 16 MiB of data
    };
    // In the last body 0x1B is 27, the 17 header bytes plus 10 of data, so the outer length fits;
    // only the inner length, 0x01000000, goes past the end.
    for (const auto& body : cut) {
        try {
            CMessage::FromResponseBody(body);
            ADD_FAILURE() << "decoded";
        } catch (const std::length_error& e) {
            EXPECT_NE(std::string(e.what()).find("bytes received"), std::string::npos) << e.what();
        }
    }
    // With no outer length in front, the constructor checks the data length itself: 8 bytes are
    // announced and 2 follow.
    EXPECT_THROW(CMessage(Hex("0100000000000000 A3969800 00 08000000 0000")), std::length_error);
}

TEST_F(ProtocolFixture, ASendingMessageKeepsItsOwnResendCount) {
    CMessage message;
    message.SetSequenceNum(5);
    CSendingMessage sending(message);
    EXPECT_EQ(sending.SequenceNum(), 5);
    EXPECT_EQ(sending.ReSendCnt, 0);
    sending.IncrementReSendCnt();
    sending.IncrementReSendCnt();
    EXPECT_EQ(sending.ReSendCnt, 2);
    // The count stays out of the bytes, so a resend looks the same as the first send.
    EXPECT_EQ(sending.ToArray(), message.ToArray());
    sending.Message.DropHeader();
    EXPECT_EQ(sending.SequenceNum(), INT64_MIN);
}
