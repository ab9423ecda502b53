#include "ui/tutorial/ForceClickController.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(ForceClickController,
                   FIELDS(canvasGroup, focusedRect, focusMargin, pointer, txtHint, guide, guideDistance, fadeTime),
                   ACTIONS(OnFocusedRectClicked));

Routine ForceClickController::ShowFocusOnRectTransform(Handle<UiRect> target, std::string hint) {
    followed = target;
    txtHint->text = hint;
    canvasGroup->alpha = 0;
    SetActive(true);
    FollowRect();

    const Callback<float> setAlpha{this, [this](float alpha) { canvasGroup->alpha = alpha; }};
    isAppearing = true;
    co_await Tween::Value(Object(), 0, 1, fadeTime, setAlpha);
    isAppearing = false;
    co_await Until([this] { return !IsActive(); });
}

void ForceClickController::OnFocusedRectClicked() {
    if (!isAppearing) Hide();
}

void ForceClickController::FollowRect() {
    if (!followed) return;
    const Vec2 middle = CalculateAnchoredPosition(*followed);
    focusedRect->SetAnchoredPosition(middle);
    focusedRect->SetSize(followed->GetSize() + focusMargin);
    pointer->SetLocalEuler({0, 0, glm::degrees(std::atan2(-middle.x, middle.y))});
    guide->SetAnchoredPosition({0, middle.y - std::copysign(guideDistance, middle.y)});
}

Vec2 ForceClickController::CalculateAnchoredPosition(const UiRect& target) const {
    return UiRect::Of(Object()).ScreenToLocal(target.ScreenRect().Center());
}
