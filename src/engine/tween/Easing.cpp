/*
 * Looks a curve up by its place in the enumeration and reflects it in time and value where the
 * "out" or "in-out" form is asked for.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace {

// x runs backwards from 2.75 to 0, so the smallest bounce comes first. Neighbouring arcs meet at
// 0: at x = 1 both 1 - (1 + 0) and 1 - (0.25 + 0.75) give it.
float InBounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float floor) { return 1 - ((x - middle) * (x - middle) + floor); };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The "in" form of each family, in the order of the enumeration. The other two forms are reflections of it.
float (*const kInCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    InBounce,
};

}  // namespace

float Eased(Ease ease, float progress) {
    // The ends are settled here because not every curve hits them: the exponential one gives
    // 1/1024 at 0.
    if (ease == Ease::Linear || progress <= 0 || progress >= 1) return Clamp01(progress);
    // OutQuad is 5, so its index is 4: family 4 / 3 = 1, form 4 % 3 = 1.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kInCurves[index / 3];
    switch (index % 3) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}
