/*
 * Compares x with its value at the last update to choose a full roll to one side, the other or
 * none, and eases the model towards it.
 */
#include "combat/ship/AutoZRotationBaseOnMovement.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(AutoZRotationBaseOnMovement);

namespace {

constexpr float kFullRoll = 12;  // Degrees.
constexpr float kYawPerRoll = -0.5f;
constexpr float kEasingPerFrame = 0.1f;
constexpr float kSmallestMove = 1e-5f;

}  // namespace

void AutoZRotationBaseOnMovement::OnLateUpdate() {
    const float x = Position().x;
    const float moved = x - std::exchange(lastXPosition, x);
    const float target = std::abs(moved) < kSmallestMove ? 0 : std::copysign(kFullRoll, -moved);
    // Moving right aims at -12: from level the roll goes to -1.2, then -2.28, with yaws of 0.6 and
    // 1.14.
    roll = Lerp(roll, target, kEasingPerFrame);
    Object().SetLocalEuler({0, kYawPerRoll * roll, roll});
}
