/*
 * Moves the object along an ellipse with a single routine, whose handle also tells the state.
 * Setting up stores the changed settings and starts it; each fixed step advances the angle and
 * places the object from its centre.
 */
#include "gameplay/world/motion/MoveAroundController.h"

#include "engine/core/Time.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(MoveAroundController,
                   FIELDS(rA, rB, alpha, dDegree, loopTime, objFollowed, pointCenter, playOnAwake), ACTIONS(StopMove));

namespace {

template <class Number>
void SetUnlessDefault(Number& setting, Number value) {
    if (value != MoveAroundController::DEFAULT) setting = value;
}

}  // namespace

void MoveAroundController::OnStart() {
    if (playOnAwake) SetUpMoveAround();
}

void MoveAroundController::SetUpMoveAround(float radiusX, float radiusY, float angle, float degreesPerSecond, int steps,
                                           SceneObject* followed, float centerX, float centerY) {
    if (CurrentState() == State::move) return;
    SetUnlessDefault(rA, radiusX);
    SetUnlessDefault(rB, radiusY);
    SetUnlessDefault(alpha, angle);
    SetUnlessDefault(dDegree, degreesPerSecond);
    SetUnlessDefault(loopTime, steps);
    if (followed) {
        objFollowed = followed;
    } else if (centerX != DEFAULT && centerY != DEFAULT) {
        pointCenter = {centerX, centerY};
    }
    // The choice of centre holds for the whole run: an object inactive now means circling
    // pointCenter, even if it wakes later.
    orbit = StartRoutine(Orbit(CanFollow()));
}

void MoveAroundController::StopMove() { orbit.Stop(); }

bool MoveAroundController::CanFollow() const { return objFollowed && objFollowed->IsActive(); }

Routine MoveAroundController::Orbit(bool aroundObject) {
    for (int steps = 0;; ++steps) {
        // With loopTime 3, steps 0 to 2 follow each other directly, and from step 3 on a frame
        // passes before each.
        if (loopTime != FOREVER && steps >= loopTime) co_await NextFrame();
        co_await FixedStep();
        // Tested after the waits, during which the object may have gone, and before its position
        // is read.
        if (aroundObject && !CanFollow()) co_return;
        alpha = std::fmod(alpha + dDegree * Time::kFixedStep, 360.0f);
        const Vec2 center = aroundObject ? Vec2(objFollowed->Position()) : pointCenter;
        const float radians = glm::radians(alpha);
        SetPosition({center + Vec2(rA * std::cos(radians), rB * std::sin(radians)), 0});
    }
}
