/*
 * Runs GPSManager against a simulated location service and checks that each way the device can
 * answer ends in one callback. Each case sets up permission, user switch and start-up behaviour,
 * asks for a location and steps frames until the callback has come. Whatever the outcome, the
 * service must be stopped afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "online/services/GPSManager.h"
#include "platform/engine/LocationService.h"
#include "platform/engine/World.h"

using engine::LocationService;
using engine::PermissionAnswer;

TEST(GPSManager, OneFixOrAFailureForEachWayTheDeviceAnswers) {
    struct Case {
        const char* name;
        bool granted;
        PermissionAnswer answer;
        bool userEnabled;
        // Seconds the simulated service stays in its starting state. 3 is waited out; 25 outlasts
        // the manager's 20 waits and gives a failure.
        double initialising;
        bool fails;
        bool ok;
        // Permission dialogs expected: none if it was granted before, otherwise exactly one, even
        // after a refusal.
        int requests;
    };
    const Case cases[] = {
        {"granted before, running after 3 s", true, PermissionAnswer::Granted, true, 3, false, true, 0},
        {"asked and granted", false, PermissionAnswer::Granted, true, 0.5, false, true, 1},
        {"asked and denied", false, PermissionAnswer::Denied, true, 0.5, false, false, 1},
        {"denied for good", false, PermissionAnswer::DeniedAndDontAskAgain, true, 0.5, false, false, 1},
        {"switched off by the user", true, PermissionAnswer::Granted, false, 0.5, false, false, 0},
        {"still initialising after 20 waits", true, PermissionAnswer::Granted, true, 25, false, false, 0},
        {"the service fails", true, PermissionAnswer::Granted, true, 2, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        if (c.granted) LocationService::SetPermissionGranted(GPSManager::FineLocation, true);
        LocationService::SetPermissionAnswer(c.answer);
        LocationService::SetUserEnabled(c.userEnabled);
        LocationService::SetStartup(c.initialising, c.fails);
        LocationService::SetLastData({37.5, 127.0, 10, 5, 5, 1});
        std::optional<std::tuple<bool, double, double>> answer;
        GPSManager::Instance().GetGPSLocation([&](bool ok, double lat, double lon) { answer = {ok, lat, lon}; });
        // At most 1800 frames, more than the longest case needs, so a missing callback fails at
        // the assertion below instead of hanging.
        for (int frame = 0; frame < 60 * 30 && !answer; ++frame) world.Step();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(std::get<0>(*answer), c.ok);
        // A failure must report 0.0, not the 37.5 the service already holds.
        EXPECT_EQ(std::get<1>(*answer), c.ok ? 37.5 : 0.0);
        EXPECT_EQ(LocationService::permissionRequestCount(), c.requests);
        EXPECT_EQ(LocationService::status(), engine::LocationServiceStatus::Stopped) << "stopped on every path";
    }
}
