#pragma once
#include "platform/engine/Vector3.h"

// A cubic curve from p0 to p3 whose handles are given relative to their end points: the first
// control point is p0 + p1, the second p3 + p2. The polynomial coefficients are refreshed
// lazily, only when a point has moved by 1e-5 or more since they were computed.
class TZBezier {
public:
    engine::Vector3 p0, p1, p2, p3;
    engine::Vector3 b0, b1, b2, b3;  // the points the coefficients were computed for
    float Ax = 0, Ay = 0, Az = 0;
    float Bx = 0, By = 0, Bz = 0;
    float Cx = 0, Cy = 0, Cz = 0;

    void Set(engine::Vector3 v0, engine::Vector3 v1, engine::Vector3 v2, engine::Vector3 v3);
    engine::Vector3 GetPointAtTime(float t);
    void CheckConstant();
    void SetConstant();
};
