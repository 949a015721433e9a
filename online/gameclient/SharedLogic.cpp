#include "online/gameclient/SharedLogic.h"

#include <charconv>
#include <string>

#include "core/singletons/CSingleton.h"
#include "refdata/CReferenceManager.h"

namespace API::Shared {

uint8_t SharedLogic::MaxHeartAmount() {
    using Manager = YARQ::Engine::Utility::CSingleton<YARQ::ReferenceTable::CReferenceManager>;
    const auto* row = Manager::Instance().FindRefCommonConfig(std::string("MaxHeart"));
    if (!row) return 5;
    const std::string& text = row->Value();
    uint8_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace API::Shared
