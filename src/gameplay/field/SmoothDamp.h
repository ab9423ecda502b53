// Critically damped smoothing, which the background's speed and the camera share.
#pragma once

#include <limits>

// One step of `seconds` from `current` towards `target`, never past it. `velocity` is carried from step to step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds,
                 float maxSpeed = std::numeric_limits<float>::infinity());
