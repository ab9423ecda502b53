/*
 * The pieces are first narrowed to a list of those on the highest layer that show and are not
 * hidden whole. Three passes then fill one list of faults: each piece against its own room, each
 * pair of pieces against one another, and each cover against the pieces drawn before it. Meet
 * decides contact and Inside decides containment, both with the same tolerance. The input must be
 * in drawing order, since "later in the vector" is read as "in front".
 */
#include "devtools/driver/LayoutCheck.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

using Kind = LayoutPiece::Kind;

// Pixels that rounding and the estimate of a glyph's height may be off by.
constexpr float kTolerance = 1.5f;

// Rectangles that lie apart give a size of 0, not a negative one: spans 0 to 10 and 12 to 20 give
// a start of 12, an end of 10 and a width of 0.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min()), max = glm::min(a.Max(), b.Max());
    return {min.x, min.y, std::max(0.0f, max.x - min.x), std::max(0.0f, max.y - min.y)};
}

// Needs at least one box, because the infinite starting values only give way to a real one.
// FindLayoutFaults keeps to this, as Shows is false for a piece without boxes.
Rect Bounds(const std::vector<Rect>& boxes) {
    Vec2 min(INFINITY), max(-INFINITY);
    for (const Rect& box : boxes) {
        min = glm::min(min, box.Min());
        max = glm::max(max, box.Max());
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool Meet(const Rect& a, const Rect& b) {
    const Rect both = Intersection(a, b);
    // Both directions must exceed the tolerance, so a strip 40 pixels wide and 1 high is a mere
    // touch.
    return both.width > kTolerance && both.height > kTolerance;
}

bool Meet(const LayoutPiece& a, const LayoutPiece& b) {
    return std::ranges::any_of(a.boxes, [&](const Rect& box) {
        return std::ranges::any_of(b.boxes, [&](const Rect& other) { return Meet(box, other); });
    });
}

// The tolerance widens the room on every side: in a room that starts at x 100, a box at 98.6 is
// still inside and one at 98.4 is not.
bool Inside(const Rect& box, const Rect& room) {
    return box.x >= room.x - kTolerance && box.y >= room.y - kTolerance && box.Max().x <= room.Max().x + kTolerance &&
           box.Max().y <= room.Max().y + kTolerance;
}

bool Covers(const Rect& cover, const LayoutPiece& piece) {
    return std::ranges::all_of(piece.boxes, [&](const Rect& box) { return Inside(box, cover); });
}

bool Shows(const LayoutPiece& piece) {
    return std::ranges::any_of(piece.boxes, [&](const Rect& box) { return Meet(box, piece.clip); });
}

std::string Describe(const LayoutPiece& piece) {
    const Rect box = Bounds(piece.boxes);
    return fmt::format("{} \"{}\" at {:.0f},{:.0f} {:.0f}x{:.0f}", piece.kind == Kind::text ? "text" : "badge",
                       piece.name, box.x, box.y, box.width, box.height);
}

}  // namespace

std::vector<std::string> FindLayoutFaults(const std::vector<LayoutPiece>& pieces) {
    // Only the top layer is looked at: what a popup's backdrop dims is not the screen in use. A piece that a cover
    // of its layer hides whole is hidden, not a blemish.
    const int top = pieces.empty() ? 0 : std::ranges::max(pieces, {}, &LayoutPiece::layer).layer;
    std::vector<const LayoutPiece*> shown;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const LayoutPiece& piece = pieces[i];
        if (piece.kind == Kind::cover || piece.layer != top || !Shows(piece)) continue;
        // Hiding is judged by the cover's whole rectangle, its room, while the last pass uses only
        // its surely opaque box. A piece under the cover's edge is thus dropped here instead of
        // being reported.
        const auto hides = [&](const LayoutPiece& later) {
            return later.kind == Kind::cover && later.family != piece.family && Covers(later.room, piece);
        };
        // The search starts after the piece itself, since only what is drawn later can hide it.
        // The stored pointers lead into `pieces`, which must stay unchanged while `shown` is in
        // use.
        if (std::none_of(pieces.begin() + i + 1, pieces.end(), hides)) shown.push_back(&piece);
    }

    std::vector<std::string> faults;
    for (const LayoutPiece* piece : shown) {
        for (const Rect& box : piece->boxes) {
            if (Inside(box, piece->room)) continue;
            faults.push_back(Describe(*piece) + " is cut by its mask");
            // One report is enough for a text of which several lines stick out.
            break;
        }
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const LayoutPiece &a = *shown[i], &b = *shown[j];
            if (a.family == b.family || (a.kind == Kind::badge && b.kind == Kind::badge)) continue;
            if (Meet(a, b)) faults.push_back(Describe(a) + " overlaps " + Describe(b));
        }
    }
    // A cover drawn over part of a piece of its own layer.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const LayoutPiece& cover = pieces[i];
        if (cover.kind != Kind::cover) continue;
        for (const LayoutPiece* piece : shown) {
            // Both pointers lead into the same vector, so the lower address is the piece drawn
            // earlier. A cover must bring at least one box, as the first is read without a check.
            if (piece < &cover && cover.layer == top && piece->family != cover.family &&
                std::ranges::any_of(piece->boxes, [&](const Rect& box) { return Meet(box, cover.boxes[0]); })) {
                faults.push_back(Describe(*piece) + " is partly covered by " + cover.name);
            }
        }
    }
    return faults;
}
