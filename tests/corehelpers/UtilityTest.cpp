/*
 * Checks the static helpers of Utility: number text, random draws, rounding converters, text
 * comparison and the step from a linear volume to decibels. Random draws have two sources: a
 * predetermined list that is replayed in order, or engine::Random when no list is set. That list,
 * its index and the current culture are static state that outlives a single call, so the fixture
 * sets the culture and clears the random values before each test. Tests that draw from the engine
 * seed it themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/helpers/Utility.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Json.h"
#include "platform/engine/Random.h"

namespace {

class UtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first test ends in de-DE and TearDown leaves the culture alone, so the tests after
        // it rely on this line for en-US.
        CultureInfo::SetCurrent("en-US");
        Utility::ClearRandomValue();
    }
    void TearDown() override { Utility::ClearRandomValue(); }
};

TEST_F(UtilityTest, SafeStringFormatGivesEmptyTextOnFailure) {
    // Two placeholders with one argument cannot be filled; the result is empty text, not an
    // exception or half a sentence.
    EXPECT_EQ(Utility::SafeStringFormat("{0} and {1}", 1), "");
    EXPECT_EQ(Utility::SafeStringFormat("plain text"), "plain text");
    EXPECT_EQ(Utility::SafeStringFormat("Editmode_{0}", "Panel"), "Editmode_Panel");
    EXPECT_EQ(Utility::GetNumberCommaText(1234567), "1,234,567");
    EXPECT_EQ(Utility::GetNumberCommaText(0), "0");
    EXPECT_EQ(Utility::GetNumberCommaText(0.5f), "0.50");
    CultureInfo::SetCurrent("de-DE");
    EXPECT_EQ(Utility::GetNumberCommaText(1234.5f), "1.234,50");
}

TEST_F(UtilityTest, PredeterminedValuesReplayInOrder) {
    const std::vector<int32_t> values{0, 5000, 10000};
    // The values are ten-thousandths: 5000 / 10000 gives 0.5.
    Utility::SetRandValueInfo(&values);
    EXPECT_EQ(Utility::GetRandomCount(), 3);
    EXPECT_FLOAT_EQ(Utility::GetRandomValue(), 0.0f);
    EXPECT_FLOAT_EQ(Utility::GetRandomValue(), 0.5f);
    EXPECT_FLOAT_EQ(Utility::GetRandomValue(), 1.0f);
    EXPECT_FLOAT_EQ(Utility::GetRandomValue(), 0.0f);  // starts over
    // Asking by position does not wrap as the running draw does: 7 and -1 lie outside the three
    // values and give 0.
    EXPECT_EQ(Utility::GetRandomValue(7), 0.0f);
    EXPECT_EQ(Utility::GetRandomValue(-1), 0.0f);
    Utility::SetRandomIndex(5);
    EXPECT_EQ(Utility::GetRandomIndex(), 0);
    Utility::SetRandomIndex(2);
    // Index 2 holds 10000, a fraction of 1.0, so 10 + 1.0 * (20 - 10) = 20. The float range
    // includes its upper end.
    EXPECT_FLOAT_EQ(Utility::RandomRange(10.0f, 20.0f), 20.0f);

    // Without a list the values go but the index stays.
    Utility::SetRandomIndex(1);
    Utility::SetRandValueInfo(nullptr);
    EXPECT_EQ(Utility::GetRandomCount(), 0);
    EXPECT_EQ(Utility::GetRandomIndex(), 1);
}

TEST_F(UtilityTest, WholeNumberRangeFromPredeterminedValues) {
    const std::vector<int32_t> values{0, 10000, 5000};
    Utility::SetRandValueInfo(&values);
    EXPECT_EQ(Utility::RandomRange(0, 10), 0);
    // For whole numbers the upper end is excluded: the fraction scales the span up to 9, so 1.0
    // gives 9 and never 10.
    EXPECT_EQ(Utility::RandomRange(0, 10), 9);
    EXPECT_EQ(Utility::RandomRange(0, 10), 4);  // 4.5 rounds to even
}

TEST_F(UtilityTest, EngineDrawsWithoutPredeterminedValues) {
    engine::Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        const int32_t n = Utility::RandomRange(3, 6);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 6);
        const float d = Utility::GetRandomDonut(1.0f, 2.0f, true);
        // With the last argument true the sign may flip, but the gap between -1 and 1 must stay
        // empty.
        EXPECT_TRUE((d >= 1.0f && d <= 2.0f) || (d <= -1.0f && d >= -2.0f));
    }
}

TEST_F(UtilityTest, WeightedChoice) {
    engine::Random::InitState(3);
    const std::vector<float> weights{0.0f, 1.0f, 0.0f};
    // Zero weights have no share of the sum, so index 1 is the one possible result whatever is
    // drawn.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Utility::GetProbIndex(weights), 1);
    EXPECT_EQ(Utility::GetProbIndex(std::vector<float>{}), -1);
    EXPECT_FLOAT_EQ(Utility::Sum(std::vector<float>{1.5f, 2.5f}), 4.0f);
}

TEST_F(UtilityTest, ClosestRotation) {
    // The second angle is shifted by whole turns until it is nearest the first: from 350, 370 is
    // 20 degrees away while 10 is 340 away.
    EXPECT_FLOAT_EQ(Utility::ClosestRot(350, 10), 370);
    EXPECT_FLOAT_EQ(Utility::ClosestRot(10, 350), -10);
    EXPECT_FLOAT_EQ(Utility::ClosestRot(10, 20), 20);
}

TEST_F(UtilityTest, FixedPointConverters) {
    // These inputs are exact ties in binary, so they show rounding to even: 0.125 * 100 = 12.5
    // becomes 12, not 13.
    EXPECT_FLOAT_EQ(Utility::FloatToPoint2(0.125f), 0.12f);
    EXPECT_FLOAT_EQ(Utility::FloatToPoint1(0.25f), 0.2f);
    EXPECT_FLOAT_EQ(Utility::FloatToNoPoint(2.5f), 2.0f);
    // Truncation goes towards zero: -1.9 tenths becomes -1, where rounding would give -2.
    EXPECT_FLOAT_EQ(Utility::FloatToPoint1Truncate(-0.19f), -0.1f);
    EXPECT_EQ(Utility::FloatToShort(1.234f), 123);
    EXPECT_EQ(Utility::FloatToShort(1000.0f), 32767);  // saturates
    EXPECT_EQ(Utility::FloatToShotNoPoint(-3.9f), -3);
    EXPECT_EQ(Utility::FloatToInt4(1.5f), 15000);
    EXPECT_EQ(Utility::FloatToInt(3e9f), 2147483647);
    EXPECT_FLOAT_EQ(Utility::IntToFloat4(15000), 1.5f);
    EXPECT_FLOAT_EQ(Utility::ShortToFloatPoint1(15), 1.5f);
}

TEST_F(UtilityTest, TextConvertAndCompare) {
    using SC = Utility::StringConverts;
    EXPECT_EQ(Utility::ConvertString("Cat_Head", SC::Lower), "cat_head");
    EXPECT_EQ(Utility::ConvertString("Cat_Head", SC::Upper), "CAT_HEAD");
    EXPECT_TRUE(Utility::CompareString("cat_head_01", "head", Utility::StringCompares::Contains));
    EXPECT_FALSE(Utility::CompareString("cat_head_01", "head", Utility::StringCompares::Equals));
    EXPECT_TRUE(Utility::IsOutOfRange(std::vector<int>{1, 2}, 2));
    EXPECT_FALSE(Utility::IsOutOfRange(std::vector<int>{1, 2}, 0));
    EXPECT_TRUE(Utility::IsOutOfRange(std::vector<int>{1, 2}, -1));
    EXPECT_FLOAT_EQ(Utility::NormalizedToMixerVolume(0.1f), -20.0f);
}

}  // namespace

TEST_F(UtilityTest, ChangeVolumeSetsTheMixerParameterInDecibels) {
    auto mixer = engine::AudioMixer::Create(
        "test/mixer", engine::Json::parse(R"({"groups": [{"name": "Master", "volume": "Master"}]})"));
    engine::AudioMixerGroupPtr group = mixer->masterGroup();
    struct Case {
        float volume;
        float db;
    };
    // The level is 20 * log10(volume), so 0.1 gives -20. Zero and negative volumes have no finite
    // logarithm and end at the floor of -80.
    for (Case c : {Case{1.0f, 0.0f}, Case{0.1f, -20.0f}, Case{0.0f, -80.0f}, Case{-1.0f, -80.0f}}) {
        Utility::ChangeVolume(group, "Master", c.volume);
        // Starts at a value that no case expects, so a read that left it untouched would fail.
        float db = 1;
        ASSERT_TRUE(mixer->GetFloat("Master", db));
        EXPECT_NEAR(db, c.db, 1e-4) << c.volume;
    }
    // A null group must be ignored; the test passes by getting through this call.
    Utility::ChangeVolume(nullptr, "Master", 0.5f);
}
