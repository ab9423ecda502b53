/*
 * Lays the overlay's focus over a target and reports the tap on it through onFocusOnRectClicked.
 * Both Show routines place the focus, fade the overlay in if asked and then wait until it is
 * inactive, which Hide brings about, so a caller that awaits them resumes after the tap.
 */
#include "ui/tutorial/ForceClickController.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(ForceClickController,
                   FIELDS(canvasGroup, focusedRect, focusMargin, pointer, txtHint, guide, guideDistance, fadeTime),
                   ACTIONS(OnFocusedRectClicked));

void ForceClickController::SetHint(const std::string& hint) { txtHint->text = hint; }

Routine ForceClickController::ShowFocusOnRectTransform(Handle<UiRect> target, bool animated, bool hideOnClick) {
    followed = target;
    SetActive(true);
    FollowRect();
    return ShowFocusOnRect(CalculateAnchoredPosition(*target), animated, hideOnClick);
}

Routine ForceClickController::ShowFocusOnRect(Vec2 position, bool animated, bool hideOnClick) {
    hidesOnClick = hideOnClick;
    canvasGroup->alpha = animated ? 0 : 1;
    SetActive(true);
    PlaceFocus(position);

    if (animated) {
        const Callback<float> setAlpha{this, [this](float alpha) { canvasGroup->alpha = alpha; }};
        isAppearing = true;
        co_await Tween::Value(Object(), 0, 1, fadeTime, setAlpha);
        isAppearing = false;
    }
    co_await Until([this] { return !IsActive(); });
}

void ForceClickController::OnFocusedRectClicked() {
    if (isAppearing) return;
    // Hidden before the callback runs, so that a callback which shows the next focus is not
    // undone.
    if (hidesOnClick) Hide();
    onFocusOnRectClicked();
}

void ForceClickController::Hide() {
    // Otherwise the late update would drag a later ShowFocusOnRect, which sets no target, back to
    // this one.
    followed = nullptr;
    SetActive(false);
}

void ForceClickController::FollowRect() {
    if (!followed) return;
    focusedRect->SetSize(followed->GetSize() + focusMargin);
    PlaceFocus(CalculateAnchoredPosition(*followed));
}

void ForceClickController::PlaceFocus(Vec2 middle) {
    focusedRect->SetAnchoredPosition(middle);
    // A focus at (0, 100) gives 0 degrees, and one at (100, 0) gives -90, a clockwise quarter
    // turn.
    pointer->SetLocalEuler({0, 0, glm::degrees(std::atan2(-middle.x, middle.y))});
    // With a guideDistance of 200, a focus at y = 300 puts the guide at 100, and one at -300 puts
    // it at -100.
    guide->SetAnchoredPosition({0, middle.y - std::copysign(guideDistance, middle.y)});
}

Vec2 ForceClickController::CalculateAnchoredPosition(const UiRect& target) const {
    return UiRect::Of(Object()).ScreenToLocal(target.ScreenRect().Center());
}
