#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "online/webengine/CMessage.h"

namespace YARQ::WebEngine::NetworkCommon {

// A message together with a resend count of its own. (CNetClient keeps one count for all its
// messages instead.)
class CSendingMessage {
public:
    explicit CSendingMessage(CMessage message) : Message(std::move(message)) {}

    // The message's sequence number; the smallest 64-bit value without a header.
    int64_t SequenceNum() const { return Message.SequenceNum(); }
    void IncrementReSendCnt() { ++ReSendCnt; }
    std::vector<uint8_t> ToArray() const { return Message.ToArray(); }

    CMessage Message;
    uint8_t ReSendCnt = 0;
};

}  // namespace YARQ::WebEngine::NetworkCommon
