// Copies of a vector with some components moved, scaled or replaced.
#pragma once

#include "engine/core/Math.h"

inline namespace VectorExtension {

// Vectors come in by value, so the caller's own vector changes only if the result is assigned back
// to it.
struct Vector_Extension {
    static Vec3 MoveBy(Vec3 v, Vec3 d) { return v + d; }
    static Vec3 MoveBy(Vec3 v, float x, float y, float z) { return v + Vec3(x, y, z); }
    // Scales component by component: (1, 2, 3) by (2, 0, 1) gives (2, 0, 3).
    static Vec3 ScaleBy(Vec3 v, Vec3 s) { return v * s; }
    static Vec3 ScaleBy(Vec3 v, float x, float y, float z) { return v * Vec3(x, y, z); }
    static Vec3 MoveX(Vec3 v, float a) { return {v.x + a, v.y, v.z}; }
    static Vec3 MoveY(Vec3 v, float a) { return {v.x, v.y + a, v.z}; }
    static Vec3 MoveZ(Vec3 v, float a) { return {v.x, v.y, v.z + a}; }
    // Sets two components and keeps z, so a flat move does not alter depth.
    static Vec3 Set(Vec3 v, float x, float y) { return {x, y, v.z}; }
    static Vec3 SetX(Vec3 v, float a) { return {a, v.y, v.z}; }
    static Vec3 SetY(Vec3 v, float a) { return {v.x, a, v.z}; }
    static Vec3 SetZ(Vec3 v, float a) { return {v.x, v.y, a}; }
};

}  // namespace VectorExtension
