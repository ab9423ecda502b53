/*
 * Computes the easing curves and owns the shared instances that the static references of
 * Interpolation point to. The simple curves are built from three small helpers, the elastic ones
 * from one wave function, and the bouncing ones from tables of arc widths and heights. Most
 * in-and-out forms run a curve at double speed in the first half and its mirror image in the
 * second. No curve changes after construction, so one instance can serve many tweens at once.
 */
#include "core/tweening/Interpolation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace TweeningExtension2 {
namespace {

// Compared in double precision: 0.99f widens to slightly more than 0.99 and therefore already
// counts as the end.
constexpr double kElasticInEnd = 0.99;

// Flat at both ends: 0.25 gives 0.0625 * 2.5 = 0.15625.
float SmoothStep(float a) { return a * a * (3 - 2 * a); }
// Height of a unit circle at distance a from its centre. Beyond -1..1 the root is of a negative
// number and the result is NaN.
float Arc(float a) { return std::sqrt(1 - a * a); }
// Dips below 0 before rising to 1. With scale 2, a = 0.5 gives 0.25 * (1.5 - 2) = -0.125, and the
// sign changes at a = scale / (scale + 1).
float PullBack(float a, float scale) { return a * a * ((scale + 1) * a - scale); }

// These have static storage, so a running routine may keep the address of one.
const Linear_Interpolation kLinear;
const Smooth_Interpolation kSmooth;
const Smoother_Interpolation kSmoother;
const Fade_Interpolation kFade;
const Circle_Interpolation kCircle;
const CircleIn_Interpolation kCircleIn;
const CircleOut_Interpolation kCircleOut;
const Elastic_Interpolation kElastic(2, 10, 7, 1);
const ElasticIn_Interpolation kElasticIn(2, 10, 6, 1);
const ElasticOut_Interpolation kElasticOut(2, 10, 7, 1);
const Swing_Interpolation kSwing(1.5f);
const SwingIn_Interpolation kSwingIn(2);
const SwingOut_Interpolation kSwingOut(2);
const Bounce kBounce(4);
const BounceIn kBounceIn(4);
const BounceOut kBounceOut(4);

}  // namespace

// The same object as `smooth`, not a second curve.
const Interpolation& Interpolation::defaultInterpolation = kSmooth;
const Interpolation& Interpolation::linear = kLinear;
const Interpolation& Interpolation::smooth = kSmooth;
const Interpolation& Interpolation::smoother = kSmoother;
const Interpolation& Interpolation::fade = kFade;
const Interpolation& Interpolation::circle = kCircle;
const Interpolation& Interpolation::circleIn = kCircleIn;
const Interpolation& Interpolation::circleOut = kCircleOut;
const Interpolation& Interpolation::elastic = kElastic;
const Interpolation& Interpolation::elasticIn = kElasticIn;
const Interpolation& Interpolation::elasticOut = kElasticOut;
const Interpolation& Interpolation::swing = kSwing;
const Interpolation& Interpolation::swingIn = kSwingIn;
const Interpolation& Interpolation::swingOut = kSwingOut;
const Interpolation& Interpolation::bounce = kBounce;
const Interpolation& Interpolation::bounceIn = kBounceIn;
const Interpolation& Interpolation::bounceOut = kBounceOut;

float Linear_Interpolation::Apply(float a) const { return a; }

float Smooth_Interpolation::Apply(float a) const { return SmoothStep(a); }

float Smoother_Interpolation::Apply(float a) const { return SmoothStep(SmoothStep(a)); }

// The clamp keeps rounding errors of the polynomial from carrying the result past 0 or 1.
float Fade_Interpolation::Apply(float a) const { return std::clamp(a * a * a * (a * (6 * a - 15) + 10), 0.0f, 1.0f); }

// Two quarter circles that meet at 0.5: a = 0.25 gives (1 - 0.866) / 2 = 0.067, and a = 0.75 gives
// 0.933.
float Circle_Interpolation::Apply(float a) const {
    return a <= 0.5f ? (1 - Arc(2 * a)) / 2 : (Arc(2 * (a - 1)) + 1) / 2;
}

float CircleIn_Interpolation::Apply(float a) const { return 1 - Arc(a); }

float CircleOut_Interpolation::Apply(float a) const { return Arc(a - 1); }

// Turns the count into radians, negated for odd counts: 7 becomes -7 pi, 6 stays 6 pi. With that
// sign the last swing of the wave before a = 1 is negative for odd and even counts alike.
Elastic_Interpolation::Elastic_Interpolation(float value, float power, int bounces, float scale)
    : value(value), power(power), scale(scale), bounces(bounces * std::numbers::pi_v<float> * (bounces % 2 ? -1 : 1)) {}

float Elastic_Interpolation::Wave(float a) const {
    return std::pow(value, power * (a - 1)) * std::sin(a * bounces) * scale;
}

float Elastic_Interpolation::Apply(float a) const { return a <= 0.5f ? Wave(2 * a) / 2 : 1 - Wave(2 * (1 - a)) / 2; }

// The sine has made whole half-turns at a = 1, so the wave is back near 0 there. The end value has
// to come from this case.
float ElasticIn_Interpolation::Apply(float a) const { return a >= kElasticInEnd ? 1 : Wave(a); }

// Wave(1) is about 0, so without this case the curve would start near 1 instead of 0.
float ElasticOut_Interpolation::Apply(float a) const { return a == 0 ? 0 : 1 - Wave(1 - a); }

float Swing_Interpolation::Apply(float a) const {
    return a <= 0.5f ? PullBack(2 * a, scale) / 2 : 1 - PullBack(2 * (1 - a), scale) / 2;
}

float SwingIn_Interpolation::Apply(float a) const { return PullBack(a, scale); }

float SwingOut_Interpolation::Apply(float a) const { return 1 - PullBack(1 - a, scale); }

BounceOut::BounceOut(int bounces) {
    switch (bounces) {
        case 2:
            widths = {0.6f, 0.4f};
            heights = {1, 0.33f};
            break;
        case 3:
            widths = {0.4f, 0.4f, 0.2f};
            heights = {1, 0.33f, 0.1f};
            break;
        case 4:
            widths = {0.34f, 0.34f, 0.2f, 0.15f};
            heights = {1, 0.26f, 0.11f, 0.03f};
            break;
        case 5:
            widths = {0.3f, 0.3f, 0.2f, 0.1f, 0.1f};
            heights = {1, 0.45f, 0.3f, 0.15f, 0.06f};
            break;
        default: throw std::invalid_argument("A bounce curve has 2 to 5 bounces.");
    }
    // The curve starts at the top of the first arc, so only half of that arc is ever travelled.
    widths[0] *= 2;
}

// Takes the tables as they are, without doubling: widths[0] must be the full first arc, and
// heights[0] must be 1 for the curve to start at 0.
BounceOut::BounceOut(std::vector<float> widths, std::vector<float> heights)
    : widths(std::move(widths)), heights(std::move(heights)) {
    // `this->` matters: the bare names mean the parameters, which have been moved from.
    if (this->widths.size() != this->heights.size()) {
        throw std::invalid_argument("Must be the same number of widths and heights.");
    }
    if (this->widths.empty()) throw std::invalid_argument("A bounce curve needs at least one bounce.");
}

// Finds the arc that holds `a` and returns 1 - 4 * height * p * (1 - p), where p is the position
// within that arc. With 4 bounces, a = 0.51 becomes 0.85, lies 0.17 into the second arc of width
// 0.34, and gives 1 - 0.26 = 0.74.
float BounceOut::Apply(float a) const {
    // The arcs need not land exactly at 1: the 4-bounce table would give about 0.98 here.
    if (a == 1) return 1;
    a += widths[0] / 2;
    float width = 0;
    float height = 0;
    // If `a` lies past the last arc, the height stays 0 and the result is 1.
    for (size_t i = 0; i < widths.size(); ++i) {
        width = widths[i];
        if (a <= width) {
            height = heights[i];
            break;
        }
        a -= width;
    }
    a /= width;
    const float z = 4 / width * height * a;
    return 1 - (z - z * a) * width;
}

// BounceOut turned around in time and value. The qualified call is needed, as a plain Apply would
// call this method again.
float BounceIn::Apply(float a) const { return a == 1 ? 1 : 1 - BounceOut::Apply(1 - a); }

// Replaces the falling half of the first arc by a straight line from 0 to 1, then follows
// BounceOut. With 4 bounces the half width is 0.34, so a = 0.17 gives 0.5 where BounceOut gives
// 0.25.
float Bounce::Out(float a) const {
    const float halfWidth = widths[0] / 2;
    return a + halfWidth < widths[0] ? (a + halfWidth) / halfWidth - 1 : BounceOut::Apply(a);
}

// The first half is the mirrored Out, the second is Out itself. Both give 0.5 in the middle
// because Out(0) is 0.
float Bounce::Apply(float a) const { return a <= 0.5f ? (1 - Out(1 - 2 * a)) / 2 : Out(2 * a - 1) / 2 + 0.5f; }

}  // namespace TweeningExtension2
