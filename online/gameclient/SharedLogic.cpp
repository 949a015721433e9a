/*
 * Reads a shared game limit from the reference tables, with different results for a missing row
 * and for text that cannot be read.
 */
#include "online/gameclient/SharedLogic.h"

#include <string>

#include "core/numbers/IntegerText.h"
#include "refdata/CReferenceManager.h"

namespace API::Shared {

uint8_t SharedLogic::MaxHeartAmount() {
    const auto* row = YARQ::ReferenceTable::References().FindRefCommonConfig(std::string("MaxHeart"));
    if (!row) return 5;
    const std::string& text = row->Value();
    uint8_t value = 0;
    return IntegerText::TryRead(text, value) ? value : 0;
}

}  // namespace API::Shared
