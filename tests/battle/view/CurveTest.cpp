/*
 * Checks the curve and quaternion maths used by the battle view, against values worked out by hand
 * or by a second route to the same result. The Bezier tests begin with the stateless formulas and
 * then load points into a BezierHelper, whose samples, key frames and length together answer
 * GetPosition. Degenerate input gets as much attention as ordinary curves: no points, one point,
 * zero length, and rotations that are equal or opposite.
 */
#include <vector>

#include <gtest/gtest.h>

#include "battle/view/BezierHelper.h"
#include "battle/view/CGeometryAlgorithm.h"

namespace {

using PELQ::BezierHelper;
using PELQ::CGeometryAlgorithm;
using PELQ::ControlPoint;
using PELQ::Quaternion;
using PELQ::Vector3;

void ExpectNear(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
    EXPECT_NEAR(expected.z, actual.z, 1e-4f);
}

// The first three points double as a quadratic curve and the first two as a line, so one set
// serves several degrees.
const std::vector<Vector3> kFour = {{0, 0, 0}, {1, 3, 0}, {4, 3, 1}, {5, 0, 2}};

TEST(BezierHelperTest, TheGeneralCurveAgreesWithTheFixedDegrees) {
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        ExpectNear(BezierHelper::Bezier3(kFour[0], kFour[1], kFour[2], kFour[3], t), BezierHelper::Bezier(kFour, t));
        ExpectNear(BezierHelper::Bezier2(kFour[0], kFour[1], kFour[2], t),
                   BezierHelper::Bezier(std::span(kFour).first(3), t));
        // HandleBezier takes the two ends separately, so the span holds just the inner points 1
        // and 2.
        ExpectNear(BezierHelper::Bezier(kFour, t),
                   BezierHelper::HandleBezier(kFour[0], std::span(kFour).subspan(1, 2), kFour[3], t));
    }
    // An empty list gives the zero vector, a single point gives itself whatever t is, and two
    // points give a plain line.
    ExpectNear({}, BezierHelper::Bezier({}, 0.5f));
    ExpectNear(kFour[1], BezierHelper::Bezier(std::span(kFour).subspan(1, 1), 0.3f));
    ExpectNear({0.5f, 1.5f, 0}, BezierHelper::Bezier(std::span(kFour).first(2), 0.5f));
}

TEST(BezierHelperTest, TheTangentIsTheDerivative) {
    const float t = 0.4f;
    const float h = 1e-3f;
    // A central difference stands in for the derivative. By hand at t = 0.4, x is 3 * (0.36 * 1 +
    // 0.48 * 3 + 0.16 * 1) = 5.88 and y is 1.8, so the tangent keeps its length and is not a unit
    // vector.
    const Vector3 ahead = BezierHelper::Bezier3(kFour[0], kFour[1], kFour[2], kFour[3], t + h);
    const Vector3 behind = BezierHelper::Bezier3(kFour[0], kFour[1], kFour[2], kFour[3], t - h);
    const Vector3 tangent = BezierHelper::GetBezier3TangentAngle(kFour[0], kFour[1], kFour[2], kFour[3], t);
    EXPECT_NEAR((ahead.x - behind.x) / (2 * h), tangent.x, 1e-2f);
    EXPECT_NEAR((ahead.y - behind.y) / (2 * h), tangent.y, 1e-2f);
}

TEST(BezierHelperTest, APositionWalksTheLengthAtConstantSpeedAndWraps) {
    BezierHelper line;
    // At t = 0.25 the raw curve is at x = 2 * 0.75 * 0.25 * 2 + 0.0625 * 10 = 1.375. GetPosition
    // must give 2.5, so it can't pass its argument straight on as t.
    line.BezierSetPoint(std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}, {10, 0, 0}});
    EXPECT_FLOAT_EQ(10, line.MaxDistance());
    EXPECT_EQ(60u, line.KeyFrames().size());
    EXPECT_FLOAT_EQ(1, line.KeyFrames().back());
    // The control pulls the samples together near the start, yet a quarter of the way is a quarter of the length.
    ExpectNear({2.5f, 0, 0}, line.GetPosition(0.25f));
    // Arguments outside 0 to 1 wrap, -0.25 to 0.75 and 1.5 to 0.5, but exactly 1 stays at the end
    // instead of wrapping to the start.
    ExpectNear(line.GetPosition(0.75f), line.GetPosition(-0.25f));
    ExpectNear(line.GetPosition(0.5f), line.GetPosition(1.5f));
    ExpectNear({10, 0, 0}, line.GetPosition(1));
    ExpectNear({0, 0, 0}, line.GetPosition(0));
}

TEST(BezierHelperTest, OneSegmentFillsTheSamplesThroughItsHandles) {
    // A ControlPoint lists its position, the handle towards the previous point and the handle
    // towards the next. The outermost handles have no segment to shape and stay empty.
    const std::vector<ControlPoint> points = {{{0, 0, 0}, {}, {1, 3, 0}}, {{5, 0, 2}, {4, 3, 1}, {}}};
    BezierHelper curve;
    curve.SetPoint(points);
    ExpectNear(points[0].Pos, curve.Samples().front());
    ExpectNear(points[1].Pos, curve.Samples().back());
    // Sixty samples include both ends, which leaves 59 steps, so sample 20 lies at t = 20/59.
    ExpectNear(BezierHelper::Bezier3(kFour[0], kFour[1], kFour[2], kFour[3], 20.0f / 59), curve.Samples()[20]);
}

TEST(BezierHelperTest, CurvesOfManyPointsOrNoLengthStayWithinTheirSamples) {
    // Handles lying on their own points make both sides straight, 5 long each, with the corner at
    // half the length.
    const std::vector<ControlPoint> three = {
        {{0, 0, 0}, {}, {0, 0, 0}}, {{5, 0, 0}, {5, 0, 0}, {5, 0, 0}}, {{5, 5, 0}, {5, 5, 0}, {}}};
    BezierHelper curve;
    curve.SetPoint(three);
    ExpectNear(three[0].Pos, curve.Samples().front());
    ExpectNear(three[2].Pos, curve.Samples().back());
    // The samples cut the corner a little.
    EXPECT_NEAR(10, curve.MaxDistance(), 0.05f);
    const Vector3 corner = curve.GetPosition(0.5f);
    EXPECT_NEAR(5, corner.x, 0.05f);
    EXPECT_NEAR(0, corner.y, 0.05f);

    BezierHelper still;
    // With no length to divide by, a key frame could become NaN, which would fail these
    // comparisons.
    still.Bezier2SetPoint({1, 2, 3}, {1, 2, 3}, {1, 2, 3});
    EXPECT_NEAR(0, still.MaxDistance(), 1e-4f);
    for (float t : {0.0f, 0.3f, 1.0f}) ExpectNear({1, 2, 3}, still.GetPosition(t));

    BezierHelper none;
    none.SetPoint({});
    ExpectNear({}, none.GetPosition(0.5f));
    BezierHelper unset;
    ExpectNear({}, unset.GetPosition(0.5f));
}

TEST(CGeometryAlgorithmTest, QuaternionHelpers) {
    const Quaternion q = CGeometryAlgorithm::Normalize({1, 2, 3, 4});
    EXPECT_NEAR(1, CGeometryAlgorithm::NUnit(q), 1e-6f);
    for (float t : {0.0f, 0.3f, 1.0f}) {
        // Between equal quaternions the angle and its sine are 0, so the usual division by the
        // sine has to be avoided.
        const Quaternion s = CGeometryAlgorithm::Slerp(q, q, t);
        EXPECT_NEAR(q.x, s.x, 1e-6f);
        EXPECT_NEAR(q.w, s.w, 1e-6f);
    }
    EXPECT_EQ((Quaternion{0, 0, 0, 1}), CGeometryAlgorithm::Normalize({0, 0, 0, 0}));
    EXPECT_EQ((Quaternion{-1, -2, -3, 4}), CGeometryAlgorithm::GetQuatConjugate({1, 2, 3, 4}));

    // Halfway between the identity and a half turn about z is a quarter turn.
    const Quaternion half = CGeometryAlgorithm::Slerp({0, 0, 0, 1}, {0, 0, 1, 0}, 0.5f);
    // A quaternion holds half the angle: a quarter turn has sin 45° in z and cos 45° in w.
    EXPECT_NEAR(0.70710678f, half.z, 1e-5f);
    EXPECT_NEAR(0.70710678f, half.w, 1e-5f);
    // Opposite quaternions turn through the perpendicular one.
    const Quaternion opposite = CGeometryAlgorithm::Slerp({0, 0, 0, 1}, {0, 0, 0, -1}, 1);
    EXPECT_NEAR(-1, opposite.z, 1e-6f);
    EXPECT_NEAR(0, opposite.w, 1e-6f);
}

}  // namespace
