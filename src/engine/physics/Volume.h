// The geometry behind contacts: a sphere or an oriented box in world space, and the tests between two of them.
// Shapes and particles describe themselves as volumes; nothing here knows of the scene.
#pragma once

#include <optional>

#include "engine/core/Math.h"

// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    // Without a branch for each axis, which the passes over thousands of boxes could not foresee.
    bool Overlaps(const Bounds& other) const {
        return (min.x <= other.max.x) & (other.min.x <= max.x) & (min.z <= other.max.z) & (other.min.z <= max.z) &
               (min.y <= other.max.y) & (other.min.y <= max.y);
    }
};

struct Volume {
    static Volume Sphere(Vec3 center, float radius);
    static Volume Box(Vec3 center, Vec3 size, Quat rotation = kNoRotation);

    // Encloses the volume all along a straight move that has brought it to where it is.
    Bounds GetBounds(Vec3 travelled = Vec3(0)) const;
    Vec3 ClosestPoint(Vec3 point) const;

    bool isBox = false;
    Vec3 center{0};
    Vec3 halfSize{0};  // a sphere's radius on every axis
    glm::mat3 axes{1};
};

bool Overlap(const Volume& a, const Volume& b);

// `a` has come to its place by the straight move `travelled`, measured relative to `b`. Gives the fraction of that
// move at which the two first touched, if they did.
std::optional<float> FirstTouch(const Volume& a, Vec3 travelled, const Volume& b);
// The same for two spheres, given by their centres and radii.
std::optional<float> FirstTouchOfSpheres(Vec3 a, float radiusA, Vec3 travelled, Vec3 b, float radiusB);
