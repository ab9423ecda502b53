/*
 * Advances a value by one step of a damped spring and updates the caller's velocity for the next
 * step.
 */
#include "gameplay/field/SmoothDamp.h"

#include <algorithm>

namespace {

constexpr float kShortestSmoothTime = 0.0001f;

// Close to e^-x, and cheaper.
float Decay(float x) { return 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x); }

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds, float maxSpeed) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(smoothTime, kShortestSmoothTime);
    const float omega = 2 / smoothTime;
    const float decay = Decay(omega * seconds);
    // Limiting the distance limits the speed; a farther target is replaced by a nearer one for
    // this step.
    const float offset = std::clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float travel = (velocity + omega * offset) * seconds;
    const float result = current - offset + (offset + travel) * decay;
    velocity = (velocity - omega * travel) * decay;
    // From 0 towards 10, a result of 9 is returned as it is, while 10.2 becomes 10 and the
    // velocity is cleared.
    if ((target > current) != (result > target)) return result;
    velocity = 0;
    return target;
}
