#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/numbers/RunningRemainder.h"

namespace {

// Bit for bit, so that a NaN matches a NaN and -0 does not match 0.
void ExpectSameAsFmod(RunningRemainder& remainder, double value, int period) {
    EXPECT_EQ(std::bit_cast<uint64_t>(remainder.Of(value, period)),
              std::bit_cast<uint64_t>(std::fmod(value, static_cast<double>(period))))
        << value << " by " << period;
}

TEST(RunningRemainder, FrameByFrameSecondsMatchFmodAcrossPeriods) {
    // Seconds as a clock of 100 ns ticks gives them at 60 frames a second, from the start and
    // from ten years on, over several periods of each length; then the values just below, at
    // and just above period ends, the ones a division can round over.
    for (const int period : {1, 2, 7, 30, 3600}) {
        SCOPED_TRACE(period);
        RunningRemainder remainder;
        const int64_t frames = std::min<int64_t>(int64_t{period} * 60 * 5, 400'000);
        for (const int64_t from : {int64_t{0}, int64_t{10} * 365 * 86400 * 60}) {
            for (int64_t frame = from; frame < from + frames; ++frame) {
                ExpectSameAsFmod(remainder, static_cast<double>(frame * 10'000'000 / 60) / 10'000'000, period);
                if (::testing::Test::HasFailure()) return;
            }
        }
        for (int64_t k = 1; k < 1000; k += 37) {
            const double end = static_cast<double>(k * period);
            ExpectSameAsFmod(remainder, std::nextafter(end, 0.0), period);
            ExpectSameAsFmod(remainder, end, period);
            ExpectSameAsFmod(remainder, std::nextafter(end, 1e300), period);
        }
    }
}

TEST(RunningRemainder, JumpsNewPeriodsAndOddValuesMatchFmod) {
    struct Case {
        double value;
        int period;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {95.5, 30},    {96.25, 30},  {12.0, 30},   {1e6 + 0.125, 30}, {1e6 + 0.25, 20}, {-0.0, 30},
        {0.0, 30},     {-3.5, 30},   {-3.5, 30},   {2.5, 30},         {0x1p53, 30},     {0x1p60 + 1e3, 30},
        {5.0, 30},     {inf, 30},    {5.0, 30},    {std::nan(""), 30}, {5.0, 0},        {5.0, 0},
        {5.0, -3},     {5.0, -3},    {29.999, 30}, {30.0, 30},        {60.0, 30},       {59.0, 30},
        {60.5, 30},    {59.5, 30},   {0x1p60 + 4096, 30}, {0x1p60 + 8192, 30}, {0x1p60 + 8192, 7}, {0x1p60 + 9216, 7},
        {0x1p62, 7},   {0x1p62 + 1024, 7},
    };
    RunningRemainder remainder;
    for (const Case& c : cases) ExpectSameAsFmod(remainder, c.value, c.period);
}

}  // namespace
