/*
 * Lays children out in a row or a column, one axis at a time. Along the main axis the sizes are
 * first collected in slots, then spare room or a shortage is shared out, and only then are the
 * children placed one after another. Across it, each child is sized and aligned by itself.
 * ContentSize adds up the same slot sizes that the arranging starts from.
 */
#include "engine/canvas/layout/LinearLayout.h"

#include "engine/canvas/layout/LayoutElement.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(LinearLayout, FIELDS(spacing, stretch));
REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);

namespace {

struct Slot {
    UiRect* child;
    float size;
    float flexible;
};

// A flexible child's own size is what it was last given, so only an explicit wish counts.
Slot SlotFor(UiRect* child, Axis axis) {
    const LayoutElement* element = child->Get<LayoutElement>();
    // A negative preference means no wish and counts as 0, so such a child lives on its share of
    // the spare room.
    if (element && element->flexible > 0) return {child, std::max(element->Preferred(axis), 0.0f), element->flexible};
    return {child, child->PreferredSize(axis), 0};
}

}  // namespace

float LinearLayout::ContentSize(Axis axis) const {
    float size = 0;
    float gap = 0;
    for (UiRect* child : LaidOutChildren()) {
        // The gap is 0 before the first child, so spacing falls only between children. Across the
        // main axis the largest child decides.
        size = axis == MainAxis() ? size + gap + SlotFor(child, axis).size : std::max(size, child->PreferredSize(axis));
        gap = spacing;
    }
    return size + padding.Total()[axis];
}

void LinearLayout::Arrange(Axis axis) {
    if (axis == MainAxis()) return ArrangeAlong(axis);
    const float room = InnerSize(axis);
    for (UiRect* child : LaidOutChildren()) {
        float size = stretch ? room : child->PreferredSize(axis);
        // A child that fits its content is cut to the room; another may stick out.
        if (child->Fits(axis)) size = std::min(size, room);
        Place(*child, axis, AlignedOffset(axis, size), size);
    }
}

void LinearLayout::ArrangeAlong(Axis axis) {
    std::vector<Slot> slots;
    // Starts one spacing short because each child adds one, though n children have only n - 1
    // gaps.
    float length = -spacing;
    float flexible = 0;
    float yielding = 0;
    for (UiRect* child : LaidOutChildren()) {
        const Slot& slot = slots.emplace_back(SlotFor(child, axis));
        length += spacing + slot.size;
        flexible += slot.flexible;
        if (child->Fits(axis)) yielding += slot.size;
    }

    const float spare = InnerSize(axis) - length;
    for (Slot& slot : slots) {
        float change = 0;
        // With 60 to spare and shares of 1 and 2, the children gain 20 and 40.
        if (spare > 0 && flexible > 0) change = spare * slot.flexible / flexible;
        // A shortage is shared by size: 30 too long, with yielding sizes of 100 and 50, takes away
        // 20 and 10. The bound of -1 stops a slot at zero, and what is still too long overflows.
        if (spare < 0 && yielding > 0 && slot.child->Fits(axis)) change = slot.size * std::max(spare / yielding, -1.0f);
        slot.size += change;
        length += change;
    }

    // Uses the length after the changes. Where flexible children took all the spare room, the
    // alignment has nothing left to shift.
    float offset = AlignedOffset(axis, length);
    for (const Slot& slot : slots) {
        Place(*slot.child, axis, offset, slot.size);
        offset += slot.size + spacing;
    }
}
