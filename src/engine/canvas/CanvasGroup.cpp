/*
 * Multiplies alphas down the tree: 0.5 within 0.5 shows at 0.25.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(CanvasGroup, FIELDS(alpha, interactable, takesTouches));

void CanvasGroup::Style(WidgetState& state) const {
    state.alpha *= Clamp01(alpha);
    state.takesTouches &= takesTouches;
}
