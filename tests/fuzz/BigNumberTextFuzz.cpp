// Big-number text: reading, then showing and computing with what was read.
#include <string>

#include "core/numbers/BigDecimal.h"
#include "core/numbers/NumberErrors.h"
#include "tests/fuzz/FuzzSupport.h"

using ProjectQZR::Shared::BigDecimal;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BigDecimal value;
    try {
        value = BigDecimal(fuzz::Text(data, size));
    } catch (const FormatError&) {
        return 0;
    } catch (const OverflowError&) {
        return 0;
    }
    // Only overflow is excused from here on, as the text has already been read; another exception
    // would escape and stop the fuzzer.
    try {
        (void)value.ToUnitString();
        // The sum takes the value in twice: 5 gives 6 here and 11 after Add.
        BigDecimal sum = value + BigDecimal(1);
        sum.Add(value);
        sum.Ceiling();
        (void)(value * value);
        (void)sum.ToUnitString();
    } catch (const OverflowError&) {
    }
    return 0;
}
