/*
 * Turns a sprite into one world-space quad: two edge vectors and a corner come from the object's
 * matrix, or from the view's axes when it faces the camera, and go to the list as a plain or a
 * tiled quad.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(SpriteRenderer, FIELDS(sprite, color, flipX, flipY, flashColor, flashAmount, additive, size, tiled,
                                          tileSize, textureOffset, faceCamera, nearest));

namespace {

Vec2 OrNative(Vec2 size, const Sprite& sprite) {
    // A sprite 200 native units wide comes out 2 world units wide.
    return size == Vec2(0) ? sprite.Size() / Sprite::kPixelsPerUnit : size;
}

}  // namespace

void SpriteRenderer::Draw(DrawList& list, const ViewPoint& view) {
    if (!sprite) return;
    const Mat4 toWorld = Object().WorldMatrix();
    // A negative extent mirrors the quad about the pivot: width 2 with pivot 0.25 spans -0.5 to
    // 1.5, and flipped 0.5 to -1.5.
    const Vec2 extent = LocalSize() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    // The length of the matrix column keeps the object's scale when the view supplies the
    // direction.
    const Vec3 across = extent.x * (faceCamera ? view.right * glm::length(toWorld[0]) : Vec3(toWorld[0]));
    const Vec3 up = extent.y * (faceCamera ? view.up * glm::length(toWorld[1]) : Vec3(toWorld[1]));
    const Vec3 corner = Vec3(toWorld[3]) - across * sprite.Pivot().x - up * sprite.Pivot().y;
    const QuadCorners corners{corner, corner + across, corner + across + up, corner + up};
    const Paint paint{color, flashColor.WithAlpha(Clamp01(flashAmount)), additive, nearest};

    if (!tiled && textureOffset == Vec2(0)) return list.Quad(sprite, corners, paint);
    // A width of 10 with tiles of 2.5 gives 4 repeats.
    const Vec2 repeats = tiled ? LocalSize() / OrNative(tileSize, sprite) : Vec2(1);
    list.TiledQuad(sprite, corners, paint, textureOffset, textureOffset + repeats);
}

void SpriteRenderer::CollectSprites(std::vector<Sprite>& sprites) const {
    if (!tiled) sprites.push_back(sprite);
}

Vec2 SpriteRenderer::LocalSize() const { return OrNative(size, sprite); }

Vec2 SpriteRenderer::WorldSize() const { return LocalSize() * glm::abs(Vec2(Object().WorldScale())); }
