// The easing curves of the tween routines. A curve maps progress 0..1 to an eased value that starts at 0 and ends at
// exactly 1; callers normally pass one of the shared instances, such as Interpolation::swingOut.
#pragma once

#include <vector>

namespace TweeningExtension2 {

// Base of the curves, used through const references. Tweens hold on to the address of a curve
// rather than a copy, so a curve made by a caller has to live until the tween has ended.
class Interpolation {
public:
    virtual ~Interpolation() = default;
    // Expects a in 0..1, which Blend ensures by clamping. The result may leave that range in
    // between, as the swing and elastic curves do. Blend treats a result of exactly 1 as the end
    // value, so a new curve should return exactly 1 at a = 1.
    virtual float Apply(float a) const = 0;

    static const Interpolation& defaultInterpolation;
    static const Interpolation& linear;
    static const Interpolation& smooth;
    static const Interpolation& smoother;
    static const Interpolation& fade;
    static const Interpolation& circle;
    static const Interpolation& circleIn;
    static const Interpolation& circleOut;
    static const Interpolation& elastic;
    static const Interpolation& elasticIn;
    static const Interpolation& elasticOut;
    static const Interpolation& swing;
    static const Interpolation& swingIn;
    static const Interpolation& swingOut;
    static const Interpolation& bounce;
    static const Interpolation& bounceIn;
    static const Interpolation& bounceOut;
};

class Linear_Interpolation : public Interpolation {
public:
    float Apply(float a) const override;
};

class Smooth_Interpolation : public Interpolation {
public:
    float Apply(float a) const override;
};

// Applies the smooth curve twice, which makes the ends flatter: 0.25 becomes 0.15625 and then
// about 0.066.
class Smoother_Interpolation : public Interpolation {
public:
    float Apply(float a) const override;
};

class Fade_Interpolation : public Interpolation {
public:
    float Apply(float a) const override;
};

class Circle_Interpolation : public Interpolation {
public:
    float Apply(float a) const override;
};

class CircleIn_Interpolation : public Interpolation {
public:
    float Apply(float a) const override;
};

class CircleOut_Interpolation : public Interpolation {
public:
    float Apply(float a) const override;
};

// `value` raised to `power` * (a - 1) sets how the swings grow: with 2 and 10 they go from 1/1024
// of full size at a = 0 to full size at a = 1.
class Elastic_Interpolation : public Interpolation {
public:
    Elastic_Interpolation(float value, float power, int bounces, float scale);
    float Apply(float a) const override;

protected:
    // The swelling oscillation that all three elastic curves are cut from.
    float Wave(float a) const;

private:
    float value;
    float power;
    float scale;
    float bounces;  // radians swept over the curve
};

class ElasticIn_Interpolation : public Elastic_Interpolation {
public:
    using Elastic_Interpolation::Elastic_Interpolation;
    float Apply(float a) const override;
};

class ElasticOut_Interpolation : public Elastic_Interpolation {
public:
    using Elastic_Interpolation::Elastic_Interpolation;
    float Apply(float a) const override;
};

class Swing_Interpolation : public Interpolation {
public:
    // Stores twice the given scale, so 1.5 pulls back with 3. The one-sided swings below store
    // theirs unchanged.
    explicit Swing_Interpolation(float scale) : scale(scale * 2) {}
    float Apply(float a) const override;

private:
    float scale;
};

class SwingIn_Interpolation : public Interpolation {
public:
    explicit SwingIn_Interpolation(float scale) : scale(scale) {}
    float Apply(float a) const override;

private:
    float scale;
};

class SwingOut_Interpolation : public Interpolation {
public:
    explicit SwingOut_Interpolation(float scale) : scale(scale) {}
    float Apply(float a) const override;

private:
    float scale;
};

// A ball dropped from 0 onto a floor at 1, with `widths` as the time and `heights` as the rebound
// of each arc.
class BounceOut : public Interpolation {
public:
    // Both throw std::invalid_argument: for a count outside 2..5, and for tables that are empty or differ in length.
    explicit BounceOut(int bounces);
    // The first width counts in full although the curve enters that arc at its middle.
    BounceOut(std::vector<float> widths, std::vector<float> heights);
    float Apply(float a) const override;

protected:
    // Parallel to `heights`: entry i of both describes the same arc. Never empty after
    // construction, so widths[0] can be read without a check.
    std::vector<float> widths;
    // How far below 1 the curve is at the middle of the arc.
    std::vector<float> heights;
};

class BounceIn : public BounceOut {
public:
    using BounceOut::BounceOut;
    float Apply(float a) const override;
};

class Bounce : public BounceOut {
public:
    using BounceOut::BounceOut;
    float Apply(float a) const override;

private:
    // The second half of the curve, stretched to 0..1. Apply also uses it mirrored for the first
    // half.
    float Out(float a) const;
};

}  // namespace TweeningExtension2
