/*
 * Drives the static clock by hand with BeginFrame and checks that the time scale affects game time
 * while unscaled and real time run on. Each test calls Reset first, because the clock is shared.
 */
#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"

using engine::Time;

TEST(Time, ScaleAppliesToGameTimeOnly) {
    struct Case {
        float scale;
        double expectedTime;
        float expectedDelta;
    };
    // Sixty steps add up to one second, so scale 2 gives a time of 2 with each delta doubled, and
    // scale 0 stops game time altogether.
    const Case cases[] = {{1.0f, 1.0, Time::FrameStep}, {0.0f, 0.0, 0.0f}, {2.0f, 2.0, 2 * Time::FrameStep}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Time::Reset();
        EXPECT_EQ(Time::timeScale(), 1.0f);
        Time::SetTimeScale(c.scale);
        for (int i = 0; i < 60; ++i) Time::BeginFrame(Time::FrameStep);
        EXPECT_NEAR(Time::timeAsDouble(), c.expectedTime, 1e-5);
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.expectedDelta);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::FrameStep);
        EXPECT_NEAR(Time::unscaledTimeAsDouble(), 1.0, 1e-5);
        EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-5f);
        EXPECT_EQ(Time::frameCount(), 60);
    }
}

TEST(Time, ScaleChangeTakesEffectNextFrameAndBadScaleIsRefused) {
    Time::Reset();
    Time::BeginFrame(0.5f);
    Time::SetTimeScale(0.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);  // the current frame keeps its delta
    Time::BeginFrame(0.5f);
    // The first frame adds 0.5 at scale 1 and the second 0.5 times 0, while unscaled time counts
    // both.
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    engine::LogCapture log;
    Time::SetTimeScale(-1.0f);
    // Still the 0 set earlier: a refused scale changes nothing.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "time scale"));
}
