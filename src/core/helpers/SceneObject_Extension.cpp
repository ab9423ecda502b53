/*
 * Rebuilds a tree of sprites as a tree of canvas images. CopyAsImage puts the source's own sprite
 * on the target, then makes a child for each part that PartsOf returns and calls itself on the
 * pair. A branch that turns out to hold no sprite removes its own copy, so emptiness travels
 * upwards to the target.
 */
#include "core/helpers/SceneObject_Extension.h"

#include <algorithm>

#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"

namespace {

// Back to front. A branch with no sprite of its own has no order, and keeps its place while the sprites are sorted.
std::vector<const SceneObject*> PartsOf(const SceneObject& source) {
    std::vector<const SceneObject*> parts, sprites;
    for (const SceneObject* child : source.Children()) {
        const bool hasSprite = child->Get<SpriteRenderer>();
        if (!child->IsActiveSelf() || (!hasSprite && child->ChildCount() == 0)) continue;
        parts.push_back(child);
        if (hasSprite) sprites.push_back(child);
    }
    // The sort is stable, so sprites of equal order keep their order as siblings.
    std::ranges::stable_sort(sprites, {},
                             [](const SceneObject* part) { return part->Get<SpriteRenderer>()->sortingOrder; });
    // Sorted sprites go back into the slots that sprites held. Sprite A of order 5, branch B and
    // sprite C of order 1 come out as C, B, A.
    auto next = sprites.begin();
    for (const SceneObject*& part : parts) {
        if (part->Get<SpriteRenderer>()) part = *next++;
    }
    return parts;
}

void ShowSprite(UiRect& rect, const SpriteRenderer& renderer, Color tint) {
    Image& image = rect.Object().GetOrAdd<Image>();
    image.sprite = renderer.sprite;
    // White stands for no tint and keeps the renderer's colour.
    image.color = tint == kWhite ? renderer.color : tint;
    image.additive = renderer.additive;
    image.takesTouches = false;
    rect.SetSize(renderer.LocalSize() * Sprite::kPixelsPerUnit);
    if (renderer.sprite) rect.pivot = renderer.sprite.Pivot();
}

}  // namespace

void SceneObject_Extension::CopyAsImage(SceneObject& target, const SceneObject* source, Color tint) {
    if (!source) return;
    const SpriteRenderer* renderer = source->Get<SpriteRenderer>();
    UiRect& rect = target.GetOrAdd<UiRect>();
    if (renderer) ShowSprite(rect, *renderer, tint);

    // The tint passes down a level only from a source that has a SortingGroup and no sprite of its
    // own.
    const bool isActorArt = !renderer && source->Get<SortingGroup>();
    for (const SceneObject* part : PartsOf(*source)) {
        SceneObject& copy = SceneObject::Create(part->name, &target);
        UiRect& partRect = copy.Add<UiRect>();
        // Both anchors sit at the parent's pivot, so the part's position is measured from the
        // parent's origin, as in the source.
        partRect.anchorMin = partRect.anchorMax = rect.pivot;
        CopyAsImage(copy, part, isActorArt ? tint : kWhite);
    }
    // Tested after the loop, when parts without sprites have already destroyed their copies.
    if (!renderer && target.ChildCount() == 0) return target.DestroyNow();

    const Vec3 flip{renderer && renderer->flipX ? -1 : 1, renderer && renderer->flipY ? -1 : 1, 1};
    target.SetLocalScale(source->LocalScale() * flip);
    target.SetLocalPosition(source->LocalPosition() * Sprite::kPixelsPerUnit);
}

void SceneObject_Extension::CopyAsImage(SceneObject& target, const Template& source, Color tint) {
    if (source) CopyAsImage(target, &source.Prototype(), tint);
}
