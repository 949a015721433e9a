#pragma once
#include "platform/engine/Vector3.h"

class CatmullRomSpline {
public:
    // The point of the uniform Catmull-Rom segment between p1 (t = 0) and p2 (t = 1).
    static engine::Vector3 PointOnCurve(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                        engine::Vector3 p3, float t) {
        const float t2 = t * t;
        const float t3 = t2 * t;
        const float w0 = 0.5f * (-t3 + 2.0f * t2 - t);
        const float w1 = 0.5f * (3.0f * t3 - 5.0f * t2 + 2.0f);
        const float w2 = 0.5f * (-3.0f * t3 + 4.0f * t2 + t);
        const float w3 = 0.5f * (t3 - t2);
        return p3 * w3 + (p2 * w2 + (p0 * w0 + p1 * w1));
    }
};
