#pragma once

#include <array>
#include <span>
#include <vector>

#include "battle/view/Vector3.h"

namespace PELQ {

/// A point of a piecewise curve with its incoming and outgoing handles.
struct ControlPoint {
    Vector3 Pos;
    Vector3 PreCP;
    Vector3 NextCP;
};

/// Evaluates Bezier curves, and walks a curve sampled into a fixed number of points at constant speed along the
/// polyline of its samples.
class BezierHelper {
public:
    static constexpr int POINT_NUM = 60;

    static Vector3 Bezier2(Vector3 start, Vector3 control, Vector3 end, float t);
    static Vector3 Bezier3(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    /// The derivative of Bezier3 at `t`: a vector along the curve, not an angle.
    static Vector3 GetBezier3TangentAngle(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    /// The curve of degree n - 1 over n points; the zero vector for none.
    static Vector3 Bezier(std::span<const Vector3> points, float t);
    /// The curve over `start`, the controls in order, and `end`.
    static Vector3 HandleBezier(Vector3 start, std::span<const Vector3> controls, Vector3 end, float t);

    void Bezier2SetPoint(Vector3 start, Vector3 control, Vector3 end);
    void BezierSetPoint(std::span<const Vector3> points);
    /// The piecewise cubic through the points, each segment from one point's `NextCP` to the next point's `PreCP`.
    /// Two points fill the samples with their one segment; more points share the samples evenly among their
    /// segments, one point gives a curve that stays there, and none a curve at the origin.
    void SetPoint(std::span<const ControlPoint> points);

    /// The point at the fraction `t` of the length, `t` wrapped into 0 to 1.
    Vector3 GetPosition(float t) const;
    Vector3 GetLinearPoint(float t) const;
    /// The sample index whose stretch holds the fraction `t`, its neighbours in `key`, and the fraction of the way
    /// through that stretch.
    float GetCtrlKey(float t, std::array<int, 4>& key) const;

    const std::array<Vector3, POINT_NUM>& Samples() const { return m_ControlPoint; }
    const std::vector<float>& KeyFrames() const { return m_KeyFrame; }
    float MaxDistance() const { return maxDistance_; }

private:
    void BuildKeyFrames();

    std::array<Vector3, POINT_NUM> m_ControlPoint{};
    std::vector<float> m_KeyFrame;
    float maxDistance_ = 0;
    mutable std::array<int, 4> mKey{};
};

}  // namespace PELQ
