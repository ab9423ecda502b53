/*
 * Turns a row number into a scroll position by measuring how many rows fit in the view, and tweens
 * the view to such a position.
 */
#include "meta/league/lists/ListScrolling.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float kGlideSeconds = 0.5f;
}

ListScrolling ListScrolling::Of(ScrollView& view, int rowCount) {
    // Rows may have just been added, so the layout is brought up to date before the content is
    // measured.
    Canvas::LayOut(view.Object());
    const float height = view.content->GetHeight();
    // A view 600 high over 2000 of content with 10 rows shows 3 of them. Content without height
    // counts as 0 visible rows, which avoids dividing by zero.
    return {rowCount, height > 0 ? view.GetRect().GetHeight() / height * static_cast<float>(rowCount) : 0};
}

void ListScrolling::GlideTo(ScrollView& view, float position) {
    Tween::Value(view.Object(), view.NormalizedPosition(), position, kGlideSeconds,
                 {&view, &ScrollView::SetNormalizedPosition})
        .With(Ease::InOutQuad);
}

float ListScrolling::WithTopAt(float row) const {
    const float hiddenRows = static_cast<float>(rowCount) - visibleRows;
    // With 10 rows and 3 visible, 7 are hidden, so row 3.5 at the top gives 0.5. Rows too near
    // either end are clamped, and a list that fits entirely stays at the top.
    return hiddenRows > 0 ? Clamp01(1 - row / hiddenRows) : 1;
}
