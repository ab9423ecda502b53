// The geometry that the whole battle shares: the gameplay rectangle and the bounds and overlap tests of every moving
// actor. The field is the world's X-Z plane, so the second axis of each rectangle, size and circle here is Z.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

struct Circle {
    Vec2 point{0};
    float radius = 0;
};

class StaticObj {
public:
    StaticObj() = delete;

    // Stands for "no hit position"; compare with V2Equal.
    static inline const Vec2 posOfHitNull{-99, -99};
    // Handed from the developers' meteor menu to their meteor scene.
    static inline float testMeteorDelay = 1;
    static inline int testMeteorPrefabType = 0;
    // All zero until the first rebuild.
    static inline Rect gamePlayRect;

    // Rebuilds the rectangle from the remote configuration.
    static void ReCalculateGamePlayRect();
    static float FieldBottom() { return gamePlayRect.y; }
    static float FieldTop() { return gamePlayRect.y + gamePlayRect.height; }

    // Whether the box of that centre and full size lies wholly outside the gameplay rectangle. Touching is inside.
    static bool IsOutOfCamera(Vec3 point, Vec2 size);
    // The same for a range centred on the world's origin.
    static bool IsOutOfRange(Vec3 point, Vec2 range, Vec2 size);

    // Shapes that touch overlap.
    static bool IsOverLap(const Rect& a, const Rect& b);
    // Here x and y of a rectangle are its centre's offset from the position.
    static bool IsOverLap(Vec3 posA, const Rect& a, Vec3 posB, const Rect& b);
    static bool IsOverLap(const Circle& a, const Circle& b);
    static bool IsOverLap(const Circle& a, const Rect& b);

    static bool isVector3Valid(Vec3 v);
    static bool V2Equal(Vec2 a, Vec2 b);
    // "12,345"
    static std::string convertMoneyToLocalLocale(double money);
    // "12,345.60"
    static std::string ToFixed(float number, unsigned decimals);
    // The same elements in random order.
    static std::vector<int> RandomViTri(std::vector<int> values);
    // The point of the first sphere's surface that faces the second.
    static Vec3 ColisionPoint(Vec3 sphere1, Vec3 sphere2, float sphere1radius);
};
