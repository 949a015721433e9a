#include <gtest/gtest.h>

#include <chrono>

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
    for (int frame = 0; frame < 60 * 60 * 60; ++frame) engine::EngineServices::BeginFrame(engine::Time::FrameStep);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 2, 29, 0, 59, 0, DateTimeKind::Utc));
    EXPECT_EQ(Clock::UtcNow().kind(), DateTimeKind::Utc);
    EXPECT_EQ(Clock::Now(), DateTime(2024, 2, 29, 9, 59, 0, DateTimeKind::Local));
    EXPECT_EQ(Clock::Now().kind(), DateTimeKind::Local);

    Clock::Skip(TimeSpan::FromDays(1.5));
    engine::EngineServices::BeginFrame(0.5f);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 3, 1, 12, 59, 0, 500, DateTimeKind::Utc));

    // A new run starts over.
    engine::EngineServices::Start(options);
    EXPECT_EQ(Clock::UtcNow(), options.clockStart);
    engine::EngineServices::Shutdown();
}

TEST(Clock, WallClockReadsTheSystemClock) {
    Clock::Reset(engine::ClockSource::Wall, DateTime(2000, 1, 1), TimeSpan());
    const auto before = std::chrono::system_clock::now();
    const DateTime now = Clock::UtcNow();
    const auto after = std::chrono::system_clock::now();
    const auto seconds = [](auto t) {
        return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
    };
    EXPECT_GE(now.ToUnixTimeSeconds(), seconds(before));
    EXPECT_LE(now.ToUnixTimeSeconds(), seconds(after));
    Clock::AdvanceFrame(100.0f);
    EXPECT_LE(Clock::UtcNow().ToUnixTimeSeconds(), seconds(std::chrono::system_clock::now()));
}
