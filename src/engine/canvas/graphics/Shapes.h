// The ways in which a sprite is spread over a rectangle of the canvas.
#pragma once

#include "engine/render/DrawList.h"

QuadCorners Corners(const Mat4& toScreen, Vec2 min, Vec2 max);

// Keeps the sprite's border at its size, or as much smaller as the rectangle demands.
void DrawSliced(DrawList& list, const Sprite& sprite, const Mat4& toScreen, const Rect& rect, const Paint& paint);

// That fraction of a turn, clockwise from the top.
void DrawSector(DrawList& list, const Sprite& sprite, const Mat4& toScreen, const Rect& rect, const Paint& paint,
                float fraction);
