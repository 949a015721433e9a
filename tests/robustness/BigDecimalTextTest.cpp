#include <gtest/gtest.h>

#include <stdexcept>

#include "core/numbers/BigDecimal.h"
#include "core/numbers/NumberErrors.h"
#include "tests/robustness/Mutator.h"

using ProjectQZR::Shared::BigDecimal;

namespace {

const std::vector<std::string> kValidTexts = {
    "0", "1", "-1", "123.45", "1,234,567.5", "1.5e+30", "-9.99e+999999", "0.0000000000000000000000000001",
    "79228162514264337593543950335", "  42  ", "+7", "2.5E+7", "1e+9223372036854775807", "5-"};

// Text is read, or refused with one of the number errors; what is read shows, compares,
// adds and rounds, or reports the decimal's limits with an error.
void CheckText(const std::string& text, int caseNumber) {
    BigDecimal value;
    try {
        value = BigDecimal(text);
    } catch (const FormatError&) {
        return;
    } catch (const OverflowError&) {
        return;
    }
    EXPECT_FALSE(value.ToUnitString().empty()) << "case " << caseNumber << ": " << text;
    EXPECT_EQ(value.CompareTo(value), 0);
    try {
        BigDecimal sum = value + BigDecimal(1);
        sum.Add(value);
        sum.Ceiling();
        (void)(value * value);
        (void)sum.ToUnitString();
    } catch (const OverflowError&) {
    }
}

}  // namespace

TEST(BigDecimalTextRobustness, DamagedNumberTextIsReadOrRefusedWithANumberError) {
    robustness::Mutator random(1000, "0123456789.,+-eE \t\xef\xbc\x90");
    for (int i = 0; i < 4000; ++i) CheckText(random.Mutate(kValidTexts[random.Below(kValidTexts.size())]), i);
    for (int i = 0; i < 1000; ++i) CheckText(random.Noise(40), i);
}
