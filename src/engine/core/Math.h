// Vectors, rotations and rectangles. X is right, Y up and Z away from the viewer; angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Quat kNoRotation{1, 0, 0, 0};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

// An axis-aligned rectangle, given by its minimum corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

// Clamps t to 0..1; glm::mix is the unclamped form.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

// Rounds halves to the even neighbour and saturates at the ends of the int range.
int RoundToInt(double value);

// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

// The shortest turn from one angle to another, in -180..180.
float AngleBetween(float from, float to);

// Turns about Z, then X, then Y. Positive yaw turns +Z towards +X; positive pitch turns +Z downwards.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) { return FromEuler(Vec3{x, y, z}); }

// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);

// The rotation that points +Z along `direction`, with no roll.
Quat LookTowards(Vec3 direction);

Quat TurnTowards(Quat current, Quat target, float maxDegrees);
