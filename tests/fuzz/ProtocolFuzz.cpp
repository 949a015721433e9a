// Hostile bytes against the protocol's decoders. The first byte picks the path:
//   even: a response body (length prefix, message, decryption under a fixed key,
//         decompression, the record of its ID)
//   odd:  the rest as the data of every registered record type, and each record that
//         decodes is written again and must decode to the same bytes
// Nothing may crash, hang or read out of bounds; failures must be exceptions.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "online/gameclient/CWebClientManager.h"
#include "online/webengine/CMessage.h"
#include "online/webengine/CProtocolMethodManager.h"

using namespace YARQ::WebEngine::NetworkCommon;

namespace {
const std::vector<uint8_t> kKey(24, 0x5A);

void DecodeBody(std::span<const uint8_t> body) {
    try {
        auto message = CMessage::FromResponseBody(body);
        if (message) message->ToProtocolData(kKey);
    } catch (const std::exception&) {
    }
}

void RoundTripRecords(std::span<const uint8_t> data) {
    const auto& registry = CProtocolMethodManager::Instance();
    for (EProtocolID id : registry.ProtocolIDs()) {
        const auto* type = registry.FindProtocolType(id);
        if (!type) continue;
        std::shared_ptr<CProtocolData> record;
        try {
            record = type->read(data);
        } catch (const std::exception&) {
            continue;
        }
        if (!record) continue;
        const std::vector<uint8_t> once = record->Serialize();
        const std::vector<uint8_t> twice = type->read(once)->Serialize();
        if (once != twice) __builtin_trap();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        API::WebClient::CWebClientManager::InitializeProtocols();
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    std::span<const uint8_t> rest(data + 1, size - 1);
    if (data[0] % 2 == 0) DecodeBody(rest);
    else RoundTripRecords(rest);
    return 0;
}
