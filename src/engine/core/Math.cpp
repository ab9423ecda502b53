/*
 * Helpers for rounding, stepping and rotations. FromEuler fixes the order of the turns; ToEuler
 * undoes that order and LookTowards builds on it, so the three must change together.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <climits>
#include <cmath>

int RoundToInt(double value) {
    // NaN would pass through the clamp, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), INT_MIN, INT_MAX));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3{};
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return glm::distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

// From 350 to 10 the difference is -340, whose remainder is 20.
float AngleBetween(float from, float to) { return std::remainder(to - from, 360.0f); }

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can carry the sine just past 1, where asin gives NaN.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    Vec3 radians{std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    if (std::abs(sinPitch) > 0.99999f) {
        // Straight up or down, yaw and roll share one axis: give it all to yaw.
        radians.y = std::atan2(-m[0][2], m[0][0]);
        radians.z = 0;
    }
    Vec3 degrees = glm::degrees(radians);
    // Negative angles gain a turn, so -90 becomes 270, while -0.0005 becomes 0.
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding noise just below zero must not read as a full turn.
        degrees[axis] = degrees[axis] < -1e-3f ? degrees[axis] + 360 : std::max(degrees[axis], 0.0f);
    }
    return degrees;
}

Quat LookTowards(Vec3 direction) {
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return FromEuler(glm::degrees(pitch), glm::degrees(std::atan2(direction.x, direction.z)), 0);
}

Quat TurnTowards(Quat current, Quat target, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // acos from NaN.
    const float angle = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(current, target)), 1.0f)));
    // With 90 degrees to go and 30 allowed, slerp covers a third.
    return angle <= maxDegrees ? target : glm::normalize(glm::slerp(current, target, maxDegrees / angle));
}
