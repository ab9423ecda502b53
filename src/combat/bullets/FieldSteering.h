// Steering along the field, which is the world's X-Z plane. Every gun and bullet that aims, turns or homes goes through
// these. A heading is in degrees as seen from above: 0 is up the field (+Z), 90 to the left and -90 to the right.
#pragma once

#include "engine/core/Math.h"

// The heading of an angle that designers count from the right, with 90 up the field.
inline float HeadingFromRight(float degrees) { return degrees - 90; }

inline Vec2 OnField(Vec3 point) { return {point.x, point.z}; }
inline Vec3 AtHeight(Vec2 fieldPoint, float height) { return {fieldPoint.x, height, fieldPoint.y}; }

inline float HeadingTo(Vec3 from, Vec3 to) {
    const Vec2 way = OnField(to - from);
    return HeadingFromRight(glm::degrees(std::atan2(way.y, way.x)));
}

// The rotation that points +Z along a heading, and the reverse.
inline Quat HeadingRotation(float heading) { return FromEuler(0, -heading, 0); }
inline float HeadingOf(Quat rotation) { return HeadingTo(Vec3(0), rotation * kForward); }

// That far on in the rotation's direction, at the same height.
inline Vec3 AheadOf(Vec3 point, Quat rotation, float distance) {
    return AtHeight(OnField(point + rotation * kForward * distance), point.y);
}
