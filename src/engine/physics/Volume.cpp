#include "engine/physics/Volume.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTiny = 1e-10f;
constexpr float kTouchTolerance = 1e-4f;
constexpr int kMaxAdvances = 24;

// The part of a move, as fractions of it, during which two volumes may still be touching.
struct Interval {
    float enter = 0;
    float leave = 1;

    // Keeps the part in which |start + t * move| <= reach, and tells whether any is left.
    bool Narrow(float start, float move, float reach) {
        if (move * move < kTiny) return std::abs(start) <= reach;
        const float first = (-reach - start) / move;
        const float second = (reach - start) / move;
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
        return enter <= leave;
    }
};

float ReachAlong(const Volume& box, Vec3 axis) { return glm::dot(glm::abs(axis * box.axes), box.halfSize); }

// In the three tests below, `start` is where the first volume's centre began, seen from the second's.
std::optional<float> SphereTouchesSphere(Vec3 start, Vec3 move, float reach) {
    const float gap = glm::dot(start, start) - reach * reach;
    if (gap <= 0) return 0.0f;
    const float approach = -glm::dot(start, move);
    if (approach <= 0) return std::nullopt;
    const float lengthSquared = glm::dot(move, move);
    const float discriminant = approach * approach - lengthSquared * gap;
    if (discriminant < 0) return std::nullopt;
    const float time = (approach - std::sqrt(discriminant)) / lengthSquared;
    return time <= 1 ? std::optional(time) : std::nullopt;
}

// The distance to a box is convex along a straight move, so following its tangent down never steps past the touch.
std::optional<float> SphereTouchesBox(Vec3 start, Vec3 move, float radius, const Volume& box) {
    start = start * box.axes;
    move = move * box.axes;
    float time = 0;
    for (int i = 0; i < kMaxAdvances && time <= 1; ++i) {
        const Vec3 point = start + move * time;
        const Vec3 away = point - glm::clamp(point, -box.halfSize, box.halfSize);
        const float distance = glm::length(away);
        if (distance <= radius + kTouchTolerance) return time;
        const float approach = -glm::dot(away, move) / distance;
        if (approach <= 0) break;
        time += (distance - radius) / approach;
    }
    return std::nullopt;
}

// Two boxes touch while no face normal and no cross product of their edges separates them.
std::optional<float> BoxTouchesBox(Vec3 start, Vec3 move, const Volume& a, const Volume& b) {
    Interval touching;
    const auto separates = [&](Vec3 axis) {
        if (glm::dot(axis, axis) < kTouchTolerance) return false;
        return !touching.Narrow(glm::dot(start, axis), glm::dot(move, axis), ReachAlong(a, axis) + ReachAlong(b, axis));
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return std::nullopt;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(a.axes[i], b.axes[j]))) return std::nullopt;
        }
    }
    return touching.enter;
}

}  // namespace

Volume Volume::Sphere(Vec3 center, float radius) { return {.center = center, .halfSize = Vec3(std::abs(radius))}; }

Volume Volume::Box(Vec3 center, Vec3 size, Quat rotation) {
    return {.isBox = true, .center = center, .halfSize = glm::abs(size) * 0.5f, .axes = glm::mat3_cast(rotation)};
}

Bounds Volume::GetBounds(Vec3 travelled) const {
    const Vec3 reach =
        isBox ? glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z
              : halfSize;
    const Vec3 start = center - travelled;
    return {glm::min(start, center) - reach, glm::max(start, center) + reach};
}

Vec3 Volume::ClosestPoint(Vec3 point) const {
    const Vec3 offset = point - center;
    if (isBox) return center + axes * glm::clamp(offset * axes, -halfSize, halfSize);
    const float distance = glm::length(offset);
    return distance <= halfSize.x ? point : center + offset * (halfSize.x / distance);
}

bool Overlap(const Volume& a, const Volume& b) { return FirstTouch(a, Vec3(0), b).has_value(); }

std::optional<float> FirstTouch(const Volume& a, Vec3 travelled, const Volume& b) {
    const Vec3 start = a.center - travelled - b.center;
    if (a.isBox && b.isBox) return BoxTouchesBox(start, travelled, a, b);
    if (b.isBox) return SphereTouchesBox(start, travelled, a.halfSize.x, b);
    if (a.isBox) return SphereTouchesBox(-start, -travelled, b.halfSize.x, a);
    return SphereTouchesSphere(start, travelled, a.halfSize.x + b.halfSize.x);
}

std::optional<float> FirstTouchOfSpheres(Vec3 a, float radiusA, Vec3 travelled, Vec3 b, float radiusB) {
    return SphereTouchesSphere(a - travelled - b, travelled, radiusA + radiusB);
}
