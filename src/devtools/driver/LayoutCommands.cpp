// The driver's `layout-check`: gathers this frame's texts, badges and opaque pictures from the canvases, back to front,
// and fails on each blemish that FindLayoutFaults finds. A badge is an object tagged "Badge"; its own texts are part
// of it. What is tagged "Pointer", such as the guide's hand, lies over what it points at on purpose and covers nothing.
#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "core/Constant.h"
#include "devtools/driver/Driver.h"
#include "devtools/driver/LayoutCheck.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/Screen.h"

namespace {

using Kind = LayoutPiece::Kind;

constexpr float kFaintest = 0.05f;       // an alpha below which nothing is seen
constexpr float kOpaque = 0.8f;          // an alpha from which a picture hides what lies behind it, unlike a shade
constexpr float kArtMargin = 0.12f;      // of a picture's size on each side, which its art may leave transparent
constexpr float kBackdropHeight = 0.6f;  // of the canvas
constexpr float kBadgeMargin = 0.04f;    // a badge is a disc, which reaches its rectangle's edges at their middles

const SceneObject* TaggedAbove(const SceneObject& object, std::string_view tag) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (above->HasTag(tag)) return above;
    }
    return nullptr;
}

const SceneObject* BadgeOf(const SceneObject& object) { return TaggedAbove(object, Constant::tagBadge); }

std::uintptr_t FamilyOf(const SceneObject& object) {
    if (const SceneObject* badge = BadgeOf(object)) return reinterpret_cast<std::uintptr_t>(badge);
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (above->Get<Text>()) return reinterpret_cast<std::uintptr_t>(above);
    }
    return 0;
}

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : "/" + object.name;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min()), max = glm::min(a.Max(), b.Max());
    return {min.x, min.y, std::max(0.0f, max.x - min.x), std::max(0.0f, max.y - min.y)};
}

Rect Shrunk(const Rect& rect, float fraction) {
    const Vec2 margin = rect.Size() * fraction;
    return {rect.x + margin.x, rect.y + margin.y, rect.width - 2 * margin.x, rect.height - 2 * margin.y};
}

const Canvas& RootOf(const Canvas& canvas) {
    const Canvas* root = &canvas;
    while (!root->IsRoot()) root = root->Object().Parent()->GetInParents<Canvas>();
    return *root;
}

// The masks above an object, as Clip and Canvas apply them, except that along a scroll view's axis only its content
// and the masks within it count: a row scrolled out of sight is hidden, but what lies outside the content is never
// seen.
Rect RoomOf(const SceneObject& object) {
    Rect room{-1e6f, -1e6f, 2e6f, 2e6f};
    std::optional<std::pair<int, Rect>> scrolled;  // the axis, and the room within the content
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const Canvas* canvas = above->Get<Canvas>();
        const Clip* clip = above->Get<Clip>();
        if (canvas && canvas->IsEnabled()) {
            room = Intersection(room, RootOf(*canvas).GetRect().ScreenRect());
            break;
        }
        if (!clip || !clip->IsEnabled()) continue;
        const auto* scroll = dynamic_cast<const ScrollView*>(clip);
        if (scroll && scroll->content && !scrolled) {
            scrolled.emplace(scroll->horizontal ? 0 : 1, Intersection(room, scroll->content->ScreenRect()));
        }
        room = Intersection(room, clip->GetRect().ScreenRect());
    }
    if (scrolled) {
        const auto [axis, content] = *scrolled;
        (axis == 0 ? room.x : room.y) = content.Min()[axis];
        (axis == 0 ? room.width : room.height) = content.Size()[axis];
    }
    return room;
}

// Where a picture's art lies in its rectangle.
Rect ArtRect(const Image& image, const Rect& rect) {
    if (image.mode != Image::Mode::fit || !image.sprite) return rect;
    const Vec2 art = image.sprite.Size();
    const float scale = std::min(rect.width / art.x, rect.height / art.y);
    return Rect::Around(rect.Center(), art * scale);
}

// A popup's backdrop, or a screen's: it takes the touches of the whole width and most of the height.
bool IsBackdrop(const Image& image, const WidgetState& state, const Rect& rect) {
    const Canvas* canvas = image.Object().GetInParents<Canvas>();
    if (!canvas || !image.takesTouches || !state.takesTouches) return false;
    const Rect whole = RootOf(*canvas).GetRect().ScreenRect();
    return rect.x <= whole.x + 1 && rect.Max().x >= whole.Max().x - 1 && rect.height >= kBackdropHeight * whole.height;
}

class Gatherer {
public:
    void Add(const CanvasItem& item) {
        const SceneObject& object = item.widget->Object();
        if (const auto* text = dynamic_cast<const Text*>(item.widget)) return AddText(*text, item.state);
        if (const auto* image = dynamic_cast<const Image*>(item.widget)) AddImage(*image, object, item.state);
    }

    std::vector<LayoutPiece> pieces;

private:
    void AddText(const Text& text, const WidgetState& state) {
        if (text.text.empty() || state.alpha * text.color.a < kFaintest || BadgeOf(text.Object())) return;
        LayoutPiece piece{Kind::text, text.PlainText(),       {}, state.clip, RoomOf(text.Object()),
                          layer,      FamilyOf(text.Object())};
        for (const Rect& line : text.InkLines(text.GetRect().LocalRect())) {
            piece.boxes.push_back(TransformedBounds(state.toScreen, line));
        }
        if (!piece.boxes.empty()) pieces.push_back(std::move(piece));
    }

    void AddImage(const Image& image, const SceneObject& object, const WidgetState& state) {
        const float alpha = state.alpha * image.color.a;
        if (alpha < kFaintest) return;
        const Rect rect = ArtRect(image, TransformedBounds(state.toScreen, image.GetRect().LocalRect()));
        const Rect seen = Intersection(rect, state.clip);
        if (seen.width <= 0 || seen.height <= 0) return;
        if (const SceneObject* badge = BadgeOf(object)) {
            if (badge == lastBadge) return;
            lastBadge = badge;
            pieces.push_back({Kind::badge,
                              PathOf(*badge),
                              {Shrunk(rect, kBadgeMargin)},
                              state.clip,
                              RoomOf(object),
                              layer,
                              FamilyOf(object)});
        } else if (IsBackdrop(image, state, rect)) {
            ++layer;
        } else if (alpha >= kOpaque && !image.additive && !TaggedAbove(object, Constant::tagPointer)) {
            pieces.push_back(
                {Kind::cover, PathOf(object), {Shrunk(seen, kArtMargin)}, state.clip, seen, layer, FamilyOf(object)});
        }
    }

    int layer = 0;
    const SceneObject* lastBadge = nullptr;
};

void CheckLayout(Driver&, const Arguments&) {
    Canvas::UpdateAll();
    Gatherer gatherer;
    for (const CanvasItem& item : Canvas::Items(true)) {
        if (item.widget) gatherer.Add(item);
    }
    std::string problem;
    for (const std::string& fault : FindLayoutFaults(gatherer.pieces)) problem += "\n  " + fault;
    if (!problem.empty()) throw std::runtime_error("blemishes of layout:" + problem);
}

const Driver::Command kCommands[] = {
    {"layout-check", "", CheckLayout},
};

}  // namespace
