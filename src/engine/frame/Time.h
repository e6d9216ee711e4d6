#pragma once

namespace engine {

/// The clocks that the frame reads: scaled game time, which stops at time scale 0, and real time, which does not.
/// The application advances them once a frame from base::Clock.
class Time {
public:
    static constexpr double kFixedStep = 1.0 / 30.0;
    static constexpr double kFrameRate = 30;
    /// A frame after a long stall counts as this long at most.
    static constexpr double kMaximumDelta = 0.25;

    /// Scaled seconds of the last frame.
    double Delta() const { return delta_; }
    double RealDelta() const { return realDelta_; }
    /// Scaled seconds since the application started.
    double Seconds() const { return scaled_; }
    /// Real seconds since the application started, stopped neither by the time scale nor by the delta cap.
    double RealSeconds() const { return real_; }
    /// Unscaled seconds of the fixed steps run so far: 1/30 s each.
    double FixedSeconds() const { return fixed_; }
    double Scale() const { return scale_; }
    void SetScale(double scale) { scale_ = scale < 0 ? 0 : scale; }
    long long FrameCount() const { return frame_; }

    /// Starts a frame that took `realDelta` seconds of real time.
    void BeginFrame(double realDelta) {
        const double capped = realDelta > kMaximumDelta ? kMaximumDelta : (realDelta < 0 ? 0 : realDelta);
        realDelta_ = capped;
        real_ += capped;
        delta_ = capped * scale_;
        scaled_ += delta_;
        ++frame_;
    }

    /// Counts one fixed step.
    void AdvanceFixed() { fixed_ += kFixedStep; }

private:
    double fixed_ = 0;
    double delta_ = 0;
    double realDelta_ = 0;
    double scaled_ = 0;
    double real_ = 0;
    double scale_ = 1;
    long long frame_ = 0;
};

}  // namespace engine
