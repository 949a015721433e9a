#include <gtest/gtest.h>

#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler, input, expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        // X before Y: forward turns down about X, then Y leaves it down.
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        // Z before X: right turns up about Z, then up turns forward about X.
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        // Z before Y: right turns up about Z, then Y leaves it up.
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(Quaternion, EulerAnglesRoundTripAndInverseUndoes) {
    const Vector3 cases[] = {{0, 0, 0},     {10, 20, 30},  {-30, 45, 170}, {80, 359, 1},
                             {300, 200, 100}, {89.5f, 12, -7}, {90, 30, 40}, {-90, 10, 0}};
    const Vector3 probe{0.3f, -1.2f, 2.0f};
    for (const Vector3& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 back = q.eulerAngles();
        for (float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        // Same rotation, whichever angle triple stands for it (straight up or down has many).
        EXPECT_TRUE(Quaternion::Euler(back) == q);
        ExpectNear(Quaternion::Euler(back) * probe, q * probe);
        ExpectNear(Quaternion::Inverse(q) * (q * probe), probe);
        ExpectNear((Quaternion::Inverse(q) * q) * probe, probe);
    }
    // Away from straight up or down the angles themselves come back.
    ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30});
    ExpectNear(Quaternion::Euler(-30, 45, 170).eulerAngles(), {330, 45, 170});
}

TEST(Quaternion, CompositionAppliesRightOperandFirst) {
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
    const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right());
    ExpectNear((yaw * pitch) * Vector3::forward(), yaw * (pitch * Vector3::forward()));
    ExpectNear((yaw * pitch) * Vector3::forward(), Vector3::down());
    ExpectNear((pitch * yaw) * Vector3::forward(), Vector3::right());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), yaw), 90.0f, 1e-3f);
    ExpectNear(Quaternion::Slerp(Quaternion::identity(), yaw, 0.5f) * Vector3::forward(),
               Vector3{engine::Mathf::Sin(engine::Mathf::PI / 4), 0, engine::Mathf::Cos(engine::Mathf::PI / 4)});
    ExpectNear(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::LookRotation(Vector3::right()) * Vector3::up(), Vector3::up());
}
