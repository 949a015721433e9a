/*
 * Checks the curve classes and the column layout helpers against values worked out by hand. Each
 * curve is set from its control points and then sampled at a time from 0 to 1. The layout helpers
 * split a rectangle by weights or cut pieces off it, and the cutting ones change the rectangle
 * they are given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/effects/Bezier2.h"
#include "core/effects/Bezier3.h"
#include "core/effects/Bezier4.h"
#include "core/effects/Bezierfloat.h"
#include "core/helpers/CROExt.h"
#include "core/effects/CatmullRomSpline.h"
#include "core/effects/TZBezier.h"

using engine::Rect;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// Handles are offsets from the end points: an empty second handle puts its control point at 10,
// not at the origin. At t = 0.25 the result is 10 x (0.1875 - 0.03125) = 1.5625.
TEST(CurvesTest, CubicWithoutHandlesIsAStraightLineWithCubicSpeed) {
    TZBezier curve;
    curve.Set({0, 0, 0}, {}, {}, {10, 0, 0});
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) ExpectNear(curve.GetPointAtTime(t), {10 * (3 * t * t - 2 * t * t * t), 0, 0});
}

TEST(CurvesTest, CubicCoefficientsRefreshOnlyWhenAPointMoves) {
    TZBezier curve;
    curve.Set({0, 0, 0}, {0, 3, 0}, {0, 3, 0}, {9, 0, 0});
    curve.GetPointAtTime(0.5f);
    const float ax = curve.Ax, by = curve.By;
    curve.p3.x += 1e-6f;  // below the tolerance
    curve.GetPointAtTime(0.5f);
    EXPECT_EQ(curve.Ax, ax);
    // A move in x must refresh Ax but leave By as it was, since no y value changed.
    curve.p0 = {1, 0, 0};
    curve.GetPointAtTime(0.5f);
    EXPECT_NE(curve.Ax, ax);
    EXPECT_EQ(curve.By, by);
    EXPECT_EQ(curve.b0, curve.p0);
}

TEST(CurvesTest, QuadraticAndCubicPoints) {
    Bezier3 line;
    line.Set({0, 0, 0}, {4, 2, 0});
    ExpectNear(line.GetVec3(0.5f), {2, 1, 0});
    EXPECT_FALSE(line.m_IsCurve);
    Bezier3 arc;
    EXPECT_TRUE(arc.m_IsCurve);
    arc.Set({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, true);
    ExpectNear(arc.GetVec3(0.5f), {1, 1, 0});
    // BezierCurve leaves its answer in m_vResult, and its y here is 0 where GetVec3 gives 1, so
    // the two are not interchangeable.
    arc.BezierCurve(0.5f);
    ExpectNear(arc.m_vResult, {1, 0, 0});

    Bezierfloat f;
    f.Set(0, 2, 0);
    EXPECT_FLOAT_EQ(f.GetResult(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(f.m_Result, 1.0f);
    Bezier2 b2;
    b2.Set({0, 0}, {1, 2}, {2, 0});
    ExpectNear(b2.GetVec2(0.5f), {1, 1, 0});

    Bezier4 b4;
    b4.Set({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
    ExpectNear(b4.GetVec3(0.0f), {0, 0, 0});
    ExpectNear(b4.GetVec3(0.5f), {0.5f, 0.75f, 0});
    ExpectNear(b4.GetVec3(1.0f), {1, 0, 0});

    // The curve runs from p1 to p2; the outer points are not reached.
    const Vector3 p0{0, 0, 0}, p1{1, 0, 0}, p2{2, 1, 0}, p3{3, 1, 0};
    ExpectNear(CatmullRomSpline::PointOnCurve(p0, p1, p2, p3, 0), p1);
    ExpectNear(CatmullRomSpline::PointOnCurve(p0, p1, p2, p3, 1), p2);
}

TEST(CurvesTest, ColumnRectangles) {
    const std::vector<float> rate{1, 3};
    const Rect row{10, 5, 108, 40};
    EXPECT_FLOAT_EQ(CROExt::GetRate(rate, 1, 4), 0.75f);
    EXPECT_FLOAT_EQ(CROExt::GetWidth(row, rate, 0, 4), 25.0f);  // (108 - 2 x 4) / 4
    EXPECT_FLOAT_EQ(CROExt::GetPos(row, rate, -1, 4), 10.0f);
    // Column 1 starts after column 0 and one gap: 10 + 25 + 4 = 39.
    EXPECT_FLOAT_EQ(CROExt::GetPos(row, rate, 0, 4), 39.0f);
    EXPECT_EQ(CROExt::GetRect(row, rate, 1, 4), (Rect{39, 5, 75, 25}));
    EXPECT_EQ(CROExt::AddW(row, 2), (Rect{10, 5, 110, 40}));

    Rect rest{0, 0, 100, 30};
    // Each cut moves the caller's rectangle, so the order of calls matters. A size of 30 less the
    // margin of 5 gives a width of 25.
    EXPECT_EQ(CROExt::GetRectH(rest, 30, 5), (Rect{5, 0, 25, 25}));
    EXPECT_EQ(rest, (Rect{30, 0, 75, 30}));
    // A size of -1 takes what is left: 75 - 2 = 73.
    EXPECT_EQ(CROExt::GetRectH(rest, -1, 5), (Rect{35, 0, 73, 25}));
    EXPECT_EQ(rest.width, 2.0f);

    Rect column{0, 0, 50, 100};
    EXPECT_EQ(CROExt::GetRectV(column, 20, 10, 2), (Rect{2, 0, 18, 25}));
    EXPECT_EQ(column.y, 27.0f);
}

}  // namespace
