/*
 * Checks the strict integer reader: an optional sign, then digits, with nothing before or after,
 * and a value that fits the target type. Read returns a value together with an error, TryRead
 * writes to a target and returns a bool, and Describe turns an error into a message.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/numbers/IntegerText.h"

namespace {

using Error = IntegerText::Error;

// The sign is taken off before the digits are looked at, so a lone "+" counts as Empty where plus
// is allowed. A failed read has the value 0, so the error has to be tested to tell it from a real
// zero.
TEST(IntegerText, ReadsExactlyASignAndDigitsThatFit) {
    struct Case {
        const char* text;
        IntegerText::Sign sign;
        Error error;
        int32_t value;
    };
    const Case cases[] = {
        {"42", IntegerText::MinusOnly, Error::None, 42},
        {"-7", IntegerText::MinusOnly, Error::None, -7},
        {"+7", IntegerText::MinusOnly, Error::NotAWholeNumber, 0},
        {"+7", IntegerText::PlusOrMinus, Error::None, 7},
        {"+-7", IntegerText::PlusOrMinus, Error::NotAWholeNumber, 0},
        {"++7", IntegerText::PlusOrMinus, Error::NotAWholeNumber, 0},
        {"+", IntegerText::PlusOrMinus, Error::Empty, 0},
        {"", IntegerText::MinusOnly, Error::Empty, 0},
        {" 1", IntegerText::MinusOnly, Error::NotAWholeNumber, 0},
        {"1 ", IntegerText::MinusOnly, Error::NotAWholeNumber, 0},
        {"1.5", IntegerText::MinusOnly, Error::NotAWholeNumber, 0},
        {"0x10", IntegerText::MinusOnly, Error::NotAWholeNumber, 0},
        {"2147483647", IntegerText::MinusOnly, Error::None, 2147483647},
        {"-2147483648", IntegerText::MinusOnly, Error::None, INT32_MIN},
        {"2147483648", IntegerText::MinusOnly, Error::OutOfRange, 0},
    };
    for (const Case& c : cases) {
        // Names the input in a failure message, since the cases share the same checks.
        SCOPED_TRACE(c.text);
        const auto result = IntegerText::Read<int32_t>(c.text, c.sign);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.value, c.value);
        EXPECT_EQ(static_cast<bool>(result), c.error == Error::None);
    }
    EXPECT_EQ(IntegerText::Read<uint8_t>("300").error, Error::OutOfRange);
    // For an unsigned type a minus is a bad character, not a value below the range.
    EXPECT_EQ(IntegerText::Read<uint32_t>("-1").error, Error::NotAWholeNumber);
    EXPECT_EQ(IntegerText::Read<uint64_t>("18446744073709551615").value, UINT64_MAX);
}

TEST(IntegerText, TryReadLeavesTheTargetOnFailureAndDescribeNamesTheText) {
    int64_t out = 5;
    EXPECT_FALSE(IntegerText::TryRead("x", out));
    // The old value survives a failure, so a caller can preset a default.
    EXPECT_EQ(out, 5);
    // Too large for 32 bits, so the read must use the target's own width.
    EXPECT_TRUE(IntegerText::TryRead("-9000000000", out));
    EXPECT_EQ(out, -9000000000LL);
    EXPECT_EQ(IntegerText::Describe(Error::NotAWholeNumber, "x1"), "\"x1\" is not a whole number");
    EXPECT_EQ(IntegerText::Describe(Error::OutOfRange, "999"), "\"999\" is out of range");
    EXPECT_EQ(IntegerText::Describe(Error::Empty, ""), "no number (empty text)");
    EXPECT_EQ(IntegerText::Describe(Error::None, "1"), "");
}

}  // namespace
