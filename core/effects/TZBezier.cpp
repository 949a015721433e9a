/*
 * Evaluates a cubic from cached polynomial coefficients. Set only stores points; GetPointAtTime
 * goes through CheckConstant, which recomputes the coefficients when a point differs from its b
 * copy.
 */
#include "core/effects/TZBezier.h"

namespace {
bool Same(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
}  // namespace

void TZBezier::Set(engine::Vector3 v0, engine::Vector3 v1, engine::Vector3 v2, engine::Vector3 v3) {
    p0 = v0;
    p1 = v1;
    p2 = v2;
    p3 = v3;
}

void TZBezier::CheckConstant() {
    if (Same(p0, b0) && Same(p1, b1) && Same(p2, b2) && Same(p3, b3)) return;
    SetConstant();
    b0 = p0;
    b1 = p1;
    b2 = p2;
    b3 = p3;
}

void TZBezier::SetConstant() {
    // In one dimension, points 0, 1, -1, 4 put the controls at 1 and 3, so c = 3, b = 3, a = -2,
    // and t = 1 gives 4, which is p3.
    const engine::Vector3 c1 = p0 + p1;
    const engine::Vector3 c2 = p3 + p2;
    const engine::Vector3 c = 3.0f * (c1 - p0);
    const engine::Vector3 b = 3.0f * (c2 - c1) - c;
    const engine::Vector3 a = (p3 - p0) - c - b;
    Ax = a.x, Ay = a.y, Az = a.z;
    Bx = b.x, By = b.y, Bz = b.z;
    Cx = c.x, Cy = c.y, Cz = c.z;
}

engine::Vector3 TZBezier::GetPointAtTime(float t) {
    CheckConstant();
    const float t2 = t * t;
    const float t3 = t2 * t;
    return {p0.x + ((Ax * t3 + Bx * t2) + Cx * t), p0.y + ((Ay * t3 + By * t2) + Cy * t),
            p0.z + ((Az * t3 + Bz * t2) + Cz * t)};
}
