/*
 * Checks the time scale and delta times that TimeHelper derives from the engine's Time, and the
 * angle and tolerance helpers of Utility. Time and TimeHelper keep their state between calls, so
 * the fixture resets both before each test; the tests then set a scale, begin a frame where a
 * delta is needed, and read the results. The geometry test needs no fixture, as its results depend
 * on the arguments alone.
 */
#include <gtest/gtest.h>

#include "core/helpers/TimeHelper.h"
#include "core/helpers/Utility.h"
#include "platform/engine/Time.h"

using engine::Time;

namespace {

class TimeHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both are reset, because a scale or a pause left by one test would otherwise carry over
        // into the next.
        Time::Reset();
        TimeHelper::Reset();
    }
};

TEST_F(TimeHelperTest, PauseAndResumeReturnToTheSavedScale) {
    TimeHelper::Pause();
    EXPECT_EQ(TimeHelper::timeScale(), 0.0f);
    TimeHelper::Resume();
    EXPECT_EQ(TimeHelper::timeScale(), 1.0f);
    Time::SetTimeScale(0.5f);
    TimeHelper::Resume();  // not paused: nothing
    EXPECT_EQ(TimeHelper::timeScale(), 0.5f);
}

TEST_F(TimeHelperTest, SlowTimeClampsAndKeepsTheSavedScale) {
    // The first argument is the wanted scale and the other two its bounds: 0.2 is raised to 0.3,
    // 5.0 is lowered to 2.0, and 1.5 passes unchanged.
    TimeHelper::SlowTime(0.2f, 0.3f, 2.0f);
    EXPECT_FLOAT_EQ(TimeHelper::timeScale(), 0.3f);
    TimeHelper::SlowTime(5.0f, 0.3f, 2.0f);
    EXPECT_FLOAT_EQ(TimeHelper::timeScale(), 2.0f);
    TimeHelper::SlowTime(1.5f, 0.3f, 2.0f);
    EXPECT_FLOAT_EQ(TimeHelper::timeScale(), 1.5f);
    TimeHelper::Pause();
    TimeHelper::Resume();
    // Resume goes back to 1.0 and not to the slowed 1.5, since SlowTime leaves the saved scale
    // alone and Pause does not save the slowed one.
    EXPECT_FLOAT_EQ(TimeHelper::timeScale(), 1.0f);
}

TEST_F(TimeHelperTest, CheckDeltaTimeUsesRealTimeBelowNormalSpeed) {
    const float step = Time::FrameStep;
    Time::SetTimeScale(0.0f);
    Time::BeginFrame(step);
    // At scale 0 the scaled delta is 0, but CheckDeltaTime still gives the real step, so code that
    // uses it keeps moving during a pause. At scale 2 it gives the scaled step.
    EXPECT_FLOAT_EQ(TimeHelper::CheckDeltaTime(), step);
    EXPECT_FLOAT_EQ(TimeHelper::updateDeltaTime(), 0.0f);
    Time::SetTimeScale(2.0f);
    Time::BeginFrame(step);
    EXPECT_FLOAT_EQ(TimeHelper::CheckDeltaTime(), 2 * step);
    EXPECT_FLOAT_EQ(TimeHelper::updateFixedDeltaTime(), 2 * Time::fixedDeltaTime());
    EXPECT_FLOAT_EQ(TimeHelper::DurationTime(0.0f), TimeHelper::time());
}

TEST_F(TimeHelperTest, DaysToSecondsDoesNotOverflow) {
    EXPECT_FLOAT_EQ(TimeHelper::ConvertDaysToSeconds(1), 86400.0f);
    // 30000 * 86400 is 2,592,000,000, above the 32-bit signed maximum of 2,147,483,647, so the
    // product cannot be formed in int.
    EXPECT_FLOAT_EQ(TimeHelper::ConvertDaysToSeconds(30000), 2.592e9f);
    EXPECT_FLOAT_EQ(TimeHelper::ConvertDaysToSeconds(-2), -172800.0f);
}

TEST(GeometryTest, AnglesAndTolerances) {
    // The angle is directed and runs over the full circle: from +x to +z it is 270, and the other
    // way round 90. A zero vector gives 0.
    EXPECT_FLOAT_EQ(Utility::CalculateAngle({1, 0, 0}, {0, 0, 1}), 270.0f);
    EXPECT_FLOAT_EQ(Utility::CalculateAngle({0, 0, 1}, {1, 0, 0}), 90.0f);
    EXPECT_FLOAT_EQ(Utility::CalculateAngle({0, 0, 1}, {0, 0, 1}), 0.0f);
    EXPECT_FLOAT_EQ(Utility::CalculateAngle({0, 0, 0}, {0, 0, 1}), 0.0f);
    EXPECT_EQ(Utility::AngleDir({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -1.0f);
    // The y component of 5 is ignored; only x and z have to be near zero.
    EXPECT_TRUE(Utility::V3ApproxiMateZero({0.001f, 5, -0.0005f}));
    EXPECT_FALSE(Utility::V3ApproxiMateZero({0.002f, 0, 0}));
    EXPECT_TRUE(Utility::V3Equal({1, 1, 1}, {1.005f, 1, 1}));
    EXPECT_FALSE(Utility::V3Equal({1, 1, 1}, {1.02f, 1, 1}));
    // Each component of the second rotation is shifted by a full turn if that brings it closer to
    // the first: from 350, 10 becomes 370, a turn of 20 instead of 340.
    EXPECT_EQ(Utility::ClosestRot(engine::Vector3{350, 10, 0}, {10, 350, 90}), (engine::Vector3{370, -10, 90}));
    // Rounds to one decimal. 0.25 is exactly 2.5 tenths and goes to the even 2, hence 0.2.
    EXPECT_EQ(Utility::VectorToPoint1({0.25f, 1.04f, -2.35f}), (engine::Vector3{0.2f, 1.0f, -2.4f}));
}

}  // namespace
