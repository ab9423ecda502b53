/*
 * Turns a rectangle in a widget's own units into screen geometry with matching texture
 * coordinates. Each point goes through toScreen and gets a z of 0, so rotation and scale are
 * already in the vertices handed to the draw list. One way cuts the rectangle into up to nine
 * quads, the other builds a fan around its centre.
 */
#include "engine/canvas/graphics/Shapes.h"

#include <algorithm>

// The corners run round the rectangle, so neighbours in the result share an edge even when
// toScreen rotates it.
QuadCorners Corners(const Mat4& toScreen, Vec2 min, Vec2 max) {
    const auto corner = [&](float x, float y) { return Vec3(Vec2(toScreen * Vec4(x, y, 0, 1)), 0); };
    return {corner(min.x, min.y), corner(max.x, min.y), corner(max.x, max.y), corner(min.x, max.y)};
}

void DrawSliced(DrawList& list, const Sprite& sprite, const Mat4& toScreen, const Rect& rect, const Paint& paint) {
    const SpriteBorder border = sprite.Border();
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    const Vec2 rim = low + high;
    // A sprite that is sliced in width only keeps the shape of its ends.
    float scale = rim.y > 0 ? std::min(1.0f, rect.height / rim.y) : rect.height / sprite.Size().y;
    // The tighter axis sets one scale for both, so the corners keep their proportions: borders of
    // 20 + 20 in a width of 30 allow at most 0.75.
    if (rim.x > 0) scale = std::min(scale, rect.width / rim.x);

    const Vec2 edges[] = {rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    // These use the unscaled border: shrinking changes where a band is drawn, not which part of
    // the sprite it shows.
    const Vec2 uvs[] = {Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 min(edges[column].x, edges[row].y);
            const Vec2 max(edges[column + 1].x, edges[row + 1].y);
            // A side without a border gives an empty band, and so does the middle once the borders
            // fill the rectangle.
            if (min.x >= max.x || min.y >= max.y) continue;
            list.Quad(sprite, Corners(toScreen, min, max), paint, {uvs[column].x, uvs[row].y},
                      {uvs[column + 1].x, uvs[row + 1].y});
        }
    }
}

void DrawSector(DrawList& list, const Sprite& sprite, const Mat4& toScreen, const Rect& rect, const Paint& paint,
                float fraction) {
    std::vector<DrawVertex> points;
    const auto add = [&](Vec2 uv) {
        points.push_back({Vec3(Vec2(toScreen * Vec4(rect.Min() + rect.Size() * uv, 0, 1)), 0), uv});
    };
    const auto addOnEdge = [&](float turn) {
        const Vec2 direction(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
        // Dividing by the larger component pushes the point from a circle out to the square: an
        // eighth of a turn, about (0.71, 0.71), becomes (1, 1), a corner.
        add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    add(Vec2(0.5f));
    addOnEdge(0);
    // Corners lie at odd eighths of a turn, and the fan must touch each one it passes or it would
    // cut across. A fraction of 0.5 passes 0.125 and 0.375.
    for (float corner = 0.125f; corner < fraction; corner += 0.25f) addOnEdge(corner);
    addOnEdge(fraction);
    list.Fan(sprite, points, paint);
}
