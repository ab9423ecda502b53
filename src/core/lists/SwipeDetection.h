// Recognises quick swipes that begin inside its object's rectangle. One gesture can raise a vertical and a horizontal
// event; `minSwipeDistance` and the comfort zones tell them apart. Distances are screen pixels.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class SwipeDetection : public Component {
    COMPONENT(SwipeDetection, Component)
public:
    void OnDisable() override { isTouching = false; }

    Event<> OnSwipeLeft, OnSwipeRight, OnSwipeUp, OnSwipeDown;

    float comfortZoneVerticalSwipe = 500;    // How far a vertical swipe may stray sideways.
    float comfortZoneHorizontalSwipe = 500;  // And a horizontal one up or down.
    float minSwipeDistance = 14;
    float maxSwipeTime = 1;

private:
    void OnUpdate() override;
    void RaiseSwipes(Vec2 movement) const;

    double startTime = 0;
    Vec2 startPos{0};
    bool isTouching = false;
};
