/*
 * Follows one press at a time: OnUpdate notes where and when it began, and on release passes the
 * movement to RaiseSwipes, which picks the events. A press that began outside the rectangle leaves
 * isTouching false, so its release raises nothing.
 */
#include "core/lists/SwipeDetection.h"

#include "engine/canvas/PointerDispatch.h"
#include "engine/canvas/UiRect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(SwipeDetection,
                   FIELDS(comfortZoneVerticalSwipe, comfortZoneHorizontalSwipe, minSwipeDistance, maxSwipeTime));

void SwipeDetection::OnUpdate() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerDown()) {
        // A press on a dialog or a blocker that lies over the rectangle is not ours.
        const SceneObject* pressed = PointerDispatch::ObjectAt(pointer);
        // With no object under the pointer, the press counts as uncovered and the rectangle alone
        // decides.
        const bool isCovered = pressed && !pressed->IsWithin(Object());
        isTouching = !isCovered && UiRect::Of(Object()).ContainsScreenPoint(pointer);
        startPos = pointer;
        startTime = Time::Now();
    } else if (isTouching && !Input::PointerHeld()) {
        isTouching = false;
        if (!Input::PointerCancelled() && Time::Now() - startTime < maxSwipeTime) RaiseSwipes(pointer - startPos);
    }
}

void SwipeDetection::RaiseSwipes(Vec2 movement) const {
    if (glm::length(movement) <= minSwipeDistance) return;
    // With both zones at 500, a movement of (300, 200) raises up and right; (600, 200) raises
    // right alone, as 600 is too far sideways for a vertical swipe.
    if (std::abs(movement.x) < comfortZoneVerticalSwipe) (movement.y >= 0 ? OnSwipeUp : OnSwipeDown)();
    if (std::abs(movement.y) < comfortZoneHorizontalSwipe) (movement.x >= 0 ? OnSwipeRight : OnSwipeLeft)();
}
