/*
 * Compares the two clock sources: the virtual clock moves by frame time and by Clock::Skip, the
 * paced one by real time. The clock is static, so each test first sets its start and local offset,
 * through EngineServices::Start or directly through Clock::Reset.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/TempFolder.h"
#include "platform/engine/Clock.h"
#include "platform/engine/EngineServices.h"
#include "platform/engine/Time.h"

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

TEST(Clock, VirtualClockFollowsUnscaledFrameTimeExactly) {
    TempFolder folder;
    engine::ServicesOptions options;
    options.dataFolder = folder.path();
    options.clockStart = DateTime(2024, 2, 28, 23, 59, 0, DateTimeKind::Utc);
    options.localOffset = TimeSpan(9, 0, 0);
    engine::EngineServices::Start(options);
    EXPECT_EQ(Clock::UtcNow(), options.clockStart);

    engine::Time::SetTimeScale(0.0f);  // a paused game still sees the clock move
    // 216,000 steps must add up to exactly one hour, from 23:59 to 00:59 on the leap day. A
    // rounding error in each step would add up and show here.
    for (int frame = 0; frame < 60 * 60 * 60; ++frame) engine::EngineServices::BeginFrame(engine::Time::FrameStep);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 2, 29, 0, 59, 0, DateTimeKind::Utc));
    EXPECT_EQ(Clock::UtcNow().kind(), DateTimeKind::Utc);
    EXPECT_EQ(Clock::Now(), DateTime(2024, 2, 29, 9, 59, 0, DateTimeKind::Local));
    EXPECT_EQ(Clock::Now().kind(), DateTimeKind::Local);

    // Each reading sees every move since the one before.
    Clock::Skip(TimeSpan::FromDays(1.5));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 3, 1, 12, 59, 0, DateTimeKind::Utc));
    // Time scale is still 0, yet the half second arrives in full on top of the skipped 36 hours.
    engine::EngineServices::BeginFrame(0.5f);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 3, 1, 12, 59, 0, 500, DateTimeKind::Utc));

    // A new run starts over.
    engine::EngineServices::Start(options);
    EXPECT_EQ(Clock::UtcNow(), options.clockStart);
    engine::EngineServices::Shutdown();
}

TEST(Clock, ThePacedClockGoesOnFromItsStartByRealTime) {
    const DateTime start(2024, 5, 1, 8, 0, 0, 0, DateTimeKind::Utc);
    Clock::Reset(engine::ClockSource::Paced, start, TimeSpan::FromHours(9));
    // A virtual clock would jump 100 seconds here.
    Clock::AdvanceFrame(100.0f);
    EXPECT_LT(Clock::UtcNow(), start.AddSeconds(1)) << "frames do not move it";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const DateTime later = Clock::UtcNow();
    // The sleep lasts at least 50 ms, so the lower bound is firm. The upper bound of 5 seconds
    // leaves room for a slow machine.
    EXPECT_GE(later, start.AddSeconds(0.05));
    EXPECT_LT(later, start.AddSeconds(5));
    EXPECT_EQ(Clock::localOffset(), TimeSpan::FromHours(9)) << "the run's time zone, as for the virtual clock";
}
