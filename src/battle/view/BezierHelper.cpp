/*
 * Computes points on Bezier curves and turns a curve into 60 samples that can be walked at even
 * speed. The three setters fill the samples and end in BuildKeyFrames, which stores for each
 * sample the fraction of the total length reached there. GetPosition then wraps its argument,
 * GetCtrlKey finds the stretch between two samples that holds it, and GetLinearPoint blends those
 * samples. A setter has to run before positions mean anything, and changing samples without
 * rebuilding the key frames would break the even speed.
 */
#include "battle/view/BezierHelper.h"

#include <algorithm>
#include <cmath>

namespace PELQ {

float Distance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

Vector3 BezierHelper::Bezier2(Vector3 start, Vector3 control, Vector3 end, float t) {
    const float u = 1 - t;
    return u * u * start + 2 * t * u * control + t * t * end;
}

Vector3 BezierHelper::Bezier3(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}

Vector3 BezierHelper::GetBezier3TangentAngle(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1 - t;
    // These are the weights of Bezier3 differentiated by t: for p1, 3tu² becomes 3u² - 6tu, which
    // is 3u(1 - 3t). They add up to 0, so four equal points give the zero vector.
    return -3 * u * u * p0 + 3 * u * (1 - 3 * t) * p1 + 3 * t * (2 - 3 * t) * p2 + 3 * t * t * p3;
}

Vector3 BezierHelper::Bezier(std::span<const Vector3> points, float t) {
    const std::size_t n = points.size();
    if (n == 0) return {};
    if (n == 2) return (1 - t) * points[0] + t * points[1];
    if (n == 3) return Bezier2(points[0], points[1], points[2], t);
    const int degree = static_cast<int>(n) - 1;
    Vector3 sum;
    // The binomial coefficient grows along the row; double keeps long lists of points exact enough.
    double binomial = 1;
    for (int i = 0; i <= degree; ++i) {
        const float weight = static_cast<float>(binomial) * std::pow(1 - t, static_cast<float>(degree - i)) *
                             std::pow(t, static_cast<float>(i));
        sum = sum + weight * points[static_cast<std::size_t>(i)];
        // Steps to the next binomial coefficient without factorials: for five points the degree is
        // 4 and the values run 1, 4, 6, 4, 1. Multiplying before dividing keeps each step a whole
        // number.
        binomial = binomial * (degree - i) / (i + 1);
    }
    return sum;
}

Vector3 BezierHelper::HandleBezier(Vector3 start, std::span<const Vector3> controls, Vector3 end, float t) {
    std::vector<Vector3> points;
    points.reserve(controls.size() + 2);
    points.push_back(start);
    points.insert(points.end(), controls.begin(), controls.end());
    points.push_back(end);
    return Bezier(points, t);
}

void BezierHelper::Bezier2SetPoint(Vector3 start, Vector3 control, Vector3 end) {
    for (int i = 0; i < POINT_NUM - 1; ++i) {
        m_ControlPoint[static_cast<std::size_t>(i)] =
            Bezier2(start, control, end, static_cast<float>(i) / (POINT_NUM - 1));
    }
    // The loop stops one sample short and the end is stored directly, so rounding cannot shift it.
    m_ControlPoint.back() = end;
    BuildKeyFrames();
}

void BezierHelper::BezierSetPoint(std::span<const Vector3> points) {
    for (int i = 0; i < POINT_NUM - 1; ++i) {
        m_ControlPoint[static_cast<std::size_t>(i)] = Bezier(points, static_cast<float>(i) / (POINT_NUM - 1));
    }
    m_ControlPoint.back() = points.empty() ? Vector3{} : points.back();
    BuildKeyFrames();
}

void BezierHelper::SetPoint(std::span<const ControlPoint> points) {
    if (points.size() < 2) {
        m_ControlPoint.fill(points.empty() ? Vector3{} : points.front().Pos);
        BuildKeyFrames();
        return;
    }
    // Slot s stands at s / 59 of the way along the segments, so that one segment is sampled at j / 59 exactly.
    const int segments = static_cast<int>(points.size()) - 1;
    m_ControlPoint.front() = points.front().Pos;
    for (int s = 1; s < POINT_NUM - 1; ++s) {
        const float along = static_cast<float>(s) * static_cast<float>(segments) / (POINT_NUM - 1);
        // The whole part of the position picks the segment and the rest is the way through it.
        // With three points there are two segments, and slot 30 gives 60 / 59, or about 1.017:
        // segment 1, at 0.017. The clamp keeps k + 1 inside the list should rounding reach the
        // segment count.
        const int k = std::min(static_cast<int>(along), segments - 1);
        const ControlPoint& from = points[static_cast<std::size_t>(k)];
        const ControlPoint& to = points[static_cast<std::size_t>(k + 1)];
        m_ControlPoint[static_cast<std::size_t>(s)] =
            Bezier3(from.Pos, from.NextCP, to.PreCP, to.Pos, along - static_cast<float>(k));
    }
    m_ControlPoint.back() = points.back().Pos;
    BuildKeyFrames();
}

void BezierHelper::BuildKeyFrames() {
    std::array<float, POINT_NUM> running{};
    float total = 0;
    for (int j = 1; j < POINT_NUM; ++j) {
        const auto at = static_cast<std::size_t>(j);
        total += Distance(m_ControlPoint[at - 1], m_ControlPoint[at]);
        // The running length never falls, so the key frames rise from 0 to 1 in order, which the
        // forward search in GetCtrlKey depends on.
        running[at] = total;
    }
    maxDistance_ = total;
    m_KeyFrame.assign(POINT_NUM, 0);
    for (int j = 1; j < POINT_NUM; ++j) {
        const auto at = static_cast<std::size_t>(j);
        // A curve of no length has no arc to measure: its samples are spread evenly instead.
        m_KeyFrame[at] = total > 0 ? running[at] / total : static_cast<float>(j) / (POINT_NUM - 1);
    }
    m_KeyFrame.back() = 1;
}

Vector3 BezierHelper::GetPosition(float t) const {
    if (t < 0) {
        // Only the fraction counts outside the range: -0.25 becomes 0.75 and 1.25 becomes 0.25.
        // Exactly 1 is left alone, so the end of the curve can be reached.
        t = t - std::trunc(t) + 1;
    } else if (t > 1) {
        t = t - std::trunc(t);
    }
    return GetLinearPoint(t);
}

Vector3 BezierHelper::GetLinearPoint(float t) const {
    if (m_KeyFrame.size() < 2) return m_ControlPoint.front();
    std::array<int, 4> key{};
    const float local = GetCtrlKey(t, key);
    const Vector3 a = m_ControlPoint[static_cast<std::size_t>(key[1])];
    const Vector3 b = m_ControlPoint[static_cast<std::size_t>(key[2])];
    return a + local * (b - a);
}

float BezierHelper::GetCtrlKey(float t, std::array<int, 4>& key) const {
    const int count = static_cast<int>(m_KeyFrame.size());
    if (count <= 2) {
        key = {0, 0, 1, 2};
        mKey = key;
        if (count < 2) return 0;
        const float span = m_KeyFrame[1] - m_KeyFrame[0];
        return span > 0 ? (t - m_KeyFrame[0]) / span : 0;
    }
    // Starts from the last stretch, which stays chosen when no earlier one reaches t. With evenly
    // spaced samples, t = 0.5 lies at 29.5 of 59 steps, so i is 29 and the returned fraction 0.5.
    int i = count - 2;
    for (int k = 0; k <= count - 3; ++k) {
        if (m_KeyFrame[static_cast<std::size_t>(k + 1)] >= t) {
            i = k;
            break;
        }
    }
    key = {std::max(i - 1, 0), i, i + 1, std::min(i + 2, count - 1)};
    mKey = key;
    const float from = m_KeyFrame[static_cast<std::size_t>(i)];
    const float span = m_KeyFrame[static_cast<std::size_t>(i + 1)] - from;
    // Samples that coincide give a stretch of no length; returning 0 avoids dividing by it.
    return span > 0 ? (t - from) / span : 0;
}

}  // namespace PELQ
