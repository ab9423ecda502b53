/*
 * Decides whether a control may be operated and how it looks while disabled or pressed. The
 * pointer handlers only record the press and the time of its release; Style derives the sinking
 * and rising from these, so no step has to run each frame.
 */
#include "engine/canvas/controls/Control.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Control, FIELDS(interactable, pressedScale, pressedTint, disabledTint, disabledSprite));

namespace {

constexpr float kRiseSeconds = 0.1f;

}  // namespace

bool Control::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const CanvasGroup* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

// A group that is locked for a transition leaves the look alone, or every fade would flicker.
void Control::Style(WidgetState& state) const {
    if (!interactable) {
        state.tint = state.tint * disabledTint;
        if (disabledSprite) state.face = &disabledSprite;
    }
    // 1 while pressed, then down to 0 over kRiseSeconds: 0.025 s after the release it is 0.75. The
    // initial release time of minus infinity leaves an untouched control at rest.
    const float depth = pressed ? 1 : 1 - static_cast<float>(Time::Unscaled() - releaseTime) / kRiseSeconds;
    if (depth <= 0 || !state.drawing) return;
    const float scale = Lerp(1.0f, pressedScale, depth);
    const Vec3 middle(GetRect().LocalRect().Center(), 0);
    // The shift by middle * (1 - scale) keeps the centre in place while the rest shrinks towards
    // it.
    state.toScreen = glm::scale(glm::translate(state.toScreen, middle * (1 - scale)), Vec3(scale));
    state.tint = state.tint * Lerp(kWhite, pressedTint, depth);
}

void Control::OnPointerDown(Vec2) { pressed = IsInteractable(); }

void Control::OnPointerUp() {
    if (pressed) releaseTime = Time::Unscaled();
    pressed = false;
}
