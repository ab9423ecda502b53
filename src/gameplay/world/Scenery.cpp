/*
 * Scatters the pieces once, on waking, and from then on draws the stored list in three passes:
 * flat pieces, shadows, props. Candidates are drawn by lot and kept only if they lie far enough
 * from all the pieces placed so far, so the belts that come first have the first choice of room.
 * The random stream is seeded by the tile's place among its siblings, which makes an arrangement
 * repeatable.
 */
#include "gameplay/world/Scenery.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Registration.h"
#include "gameplay/world/Background.h"

REGISTER_COMPONENT(Scenery, FIELDS(belts, length, spacing, shadow, shadowColor));

namespace {

constexpr int kTriesForEachPiece = 12;
constexpr float kShadowFlatness = 0.6f;

// The pivot is a fraction of the size. At 0.5 and 0, the first corner lies half a width to the
// side and the piece stands on its position.
QuadCorners CornersAround(Vec3 pivotPosition, Vec2 pivot, Vec3 across, Vec3 up) {
    const Vec3 corner = pivotPosition - across * pivot.x - up * pivot.y;
    return {corner, corner + across, corner + across + up, corner + up};
}

}  // namespace

void Scenery::OnWake() {
    const Background* tile = Object().GetInParents<Background>();
    // The first sibling and scenery without a tile both get the seed 1.
    RandomStream random(tile ? tile->Object().SiblingIndex() + 1 : 1);
    for (const auto& [name, belt] : belts) {
        int placed = 0;
        // The limit ends the search in a crowded belt: a count of 10 allows 120 tries.
        for (int tries = belt.count * kTriesForEachPiece; tries > 0 && placed < belt.count; --tries) {
            Piece piece = DrawLots(belt, random);
            // Sides take turns, so that neither is left bare.
            if (placed % 2 == 1) piece.position.x *= -1;
            if (!HasRoomFor(piece)) continue;
            pieces.push_back(piece);
            ++placed;
        }
    }
    // False sorts before true, so flat pieces lead. Within each group the highest Z comes first,
    // and pieces at lower Z are painted over it.
    std::ranges::sort(pieces, {}, [](const Piece& piece) { return std::pair(!piece.flat, -piece.position.z); });
}

Scenery::Piece Scenery::DrawLots(const Belt& belt, RandomStream& random) const {
    const Sprite& sprite = belt.sprites.at(random.Range(0, static_cast<int>(belt.sprites.size())));
    Vec2 size = sprite.Size() / Sprite::kPixelsPerUnit * random.Range(belt.scale.min, belt.scale.max);
    // A distance of 3 and a width of 2 put the centre at 4, with the inner edge at 3. This needs
    // the positive width, so the mirroring comes later.
    const float x = random.Range(belt.distance.min, belt.distance.max) + size.x / 2;
    const float z = random.Range(-length / 2, length / 2);
    if (belt.flat && random.Range(0, 2) == 0) size.x *= -1;
    return {sprite, {x, 0, z}, size, belt.color, belt.flat};
}

bool Scenery::HasRoomFor(const Piece& piece) const {
    return std::ranges::none_of(pieces, [&](const Piece& other) {
        // Mirrored pieces have negative widths. Widths of 2 and 4 at a spacing of 0.5 must lie at
        // least 1.5 apart.
        const float meanWidth = (std::abs(piece.size.x) + std::abs(other.size.x)) / 2;
        return glm::distance(piece.position, other.position) < meanWidth * spacing;
    });
}

void Scenery::Draw(DrawList& list, const ViewPoint& view) {
    const Vec3 origin = Position();
    const auto draw = [&](const Piece& piece) {
        const Vec3 up = (piece.flat ? kForward : view.up) * piece.size.y;
        list.Quad(piece.sprite,
                  CornersAround(origin + piece.position, piece.sprite.Pivot(), view.right * piece.size.x, up),
                  {.color = piece.color});
    };
    for (const Piece& piece : pieces)
        if (piece.flat) draw(piece);
    // Shadows lie on the ground, under every prop. They are soft, so the nearest texel looks the same and costs less,
    // and together they make one batch.
    for (const Piece& piece : pieces) {
        if (!shadow || piece.flat) continue;
        // The depth follows the width, not the height: a prop 2 wide casts a shadow 1.2 deep.
        const Vec3 across = view.right * piece.size.x, depth = kForward * piece.size.x * kShadowFlatness;
        list.Quad(shadow, CornersAround(origin + piece.position, shadow.Pivot(), across, depth),
                  {.color = shadowColor, .nearest = true});
    }
    for (const Piece& piece : pieces)
        if (!piece.flat) draw(piece);
}

void Scenery::CollectSprites(std::vector<Sprite>& sprites) const {
    // Read from the belts rather than the pieces, so the result does not depend on the scattering.
    for (const auto& [name, belt] : belts) sprites.insert(sprites.end(), belt.sprites.begin(), belt.sprites.end());
    if (shadow) sprites.push_back(shadow);
}
